/*
 * Turns a size and a centre into a Bullet box. The setters store the value and invalidate, so the
 * box is built later, when CreateShape is called.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/engine/Reflection.h"
#include "platform/physics/BulletTypes.h"

namespace wt {

WT_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& t) {
    t.Base<Collider>().Field("size", &BoxCollider::size_).Field("center", &BoxCollider::center_);
}

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = size;
    Invalidate();
}

void BoxCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    Invalidate();
}

std::unique_ptr<ColliderShape> BoxCollider::CreateShape(const glm::vec3& scale) const {
    auto built = std::make_unique<ColliderShape>();
    // Bullet takes half extents: size 2 at scale -3 gives |-6| * 0.5 = 3. Without abs a mirrored
    // scale would give negative extents.
    built->shape = std::make_unique<btBoxShape>(ToBullet(glm::abs(size_ * scale) * 0.5f));
    return built;
}

}  // namespace wt
