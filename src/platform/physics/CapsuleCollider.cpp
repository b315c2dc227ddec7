/*
 * Builds Bullet capsules from a radius, a total height and an axis. The setters store values
 * unchecked and invalidate; the checks and the scaling happen in CreateCapsuleShape, a free
 * function so that other colliders can build a capsule too.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/engine/Reflection.h"
#include "platform/physics/BulletTypes.h"

namespace wt {

WT_REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::Reflect(TypeBuilder<CapsuleCollider>& t) {
    t.Base<Collider>()
        .Field("radius", &CapsuleCollider::radius_)
        .Field("height", &CapsuleCollider::height_)
        .Field("direction", &CapsuleCollider::direction_)
        .Field("center", &CapsuleCollider::center_);
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    Invalidate();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    Invalidate();
}

void CapsuleCollider::SetDirection(int axis) {
    direction_ = axis;
    Invalidate();
}

void CapsuleCollider::SetCenter(const glm::vec3& center) {
    center_ = center;
    Invalidate();
}

std::unique_ptr<ColliderShape> CapsuleCollider::CreateShape(const glm::vec3& scale) const {
    return CreateCapsuleShape(radius_, height_, direction_, scale);
}

std::unique_ptr<ColliderShape> CreateCapsuleShape(float radius, float height, int axis, const glm::vec3& scale) {
    // The axis indexes the scale vector below, so it is checked first; null tells the caller that
    // there is no usable shape.
    if (axis < 0 || axis > 2) {
        Log::Error("A capsule's direction is 0, 1 or 2, not " + std::to_string(axis));
        return nullptr;
    }
    const glm::vec3 size = glm::abs(scale);
    const float length = size[axis];
    // The cross-section must stay round, so the larger of the two other scales wins: axis 1 with
    // scale (2, 1, 3) compares z = 3 and x = 2 and takes 3.
    const float across = std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
    const float r = std::abs(radius) * across;
    // A height shorter than the two caps leaves a sphere, as engines do.
    const float cylinder = std::max(0.0f, std::abs(height) * length - 2.0f * r);
    // Bullet wants the length between the cap centres, not the total: radius 0.5 and height 2 at
    // scale 1 give r = 0.5 and cylinder = 2 - 1 = 1.
    auto built = std::make_unique<ColliderShape>();
    if (axis == 0) built->shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
    else if (axis == 1) built->shape = std::make_unique<btCapsuleShape>(r, cylinder);
    else built->shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
    return built;
}

}  // namespace wt
