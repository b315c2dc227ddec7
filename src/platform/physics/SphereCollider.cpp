/*
 * Supplies the sphere shape for a Collider; changing the radius or center invalidates the collider
 * so that its shape is built anew.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/engine/Reflection.h"
#include "platform/physics/BulletTypes.h"

namespace wt {

WT_REGISTER_COMPONENT(SphereCollider);

void SphereCollider::Reflect(TypeBuilder<SphereCollider>& t) {
    t.Base<Collider>().Field("radius", &SphereCollider::radius_).Field("center", &SphereCollider::center_);
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    Invalidate();
}

void SphereCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    Invalidate();
}

std::unique_ptr<ColliderShape> SphereCollider::CreateShape(const glm::vec3& scale) const {
    const glm::vec3 size = glm::abs(scale);
    auto built = std::make_unique<ColliderShape>();
    // Absolute values keep the radius from going negative under mirrored scales: radius 0.5 at
    // scale (1, -3, 2) gives 1.5.
    built->shape = std::make_unique<btSphereShape>(std::abs(radius_) * std::max({size.x, size.y, size.z}));
    return built;
}

}  // namespace wt
