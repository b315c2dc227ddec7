#pragma once
#include "platform/physics/Collider.h"

namespace wt {

// A capsule of total `height` (caps included) and `radius` around `center`,
// its length along the local axis `direction` (0 = X, 1 = Y, 2 = Z).
class CapsuleCollider : public Collider {
public:
    static void Reflect(TypeBuilder<CapsuleCollider>& t);

    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    void SetDirection(int axis);
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);

protected:
    std::unique_ptr<ColliderShape> CreateShape(const glm::vec3& scale) const override;
    glm::vec3 shapeCenter() const override { return center_; }

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
    glm::vec3 center_{0.0f};
};

// The Bullet capsule for a total height and radius along an axis, scaled.
std::unique_ptr<ColliderShape> CreateCapsuleShape(float radius, float height, int axis, const glm::vec3& scale);

}  // namespace wt
