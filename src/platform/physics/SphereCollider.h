#pragma once
#include "platform/physics/Collider.h"

namespace wt {

// A sphere of `radius` around `center`; the largest axis of the object's scale scales it.
class SphereCollider : public Collider {
public:
    static void Reflect(TypeBuilder<SphereCollider>& t);

    float radius() const { return radius_; }
    void SetRadius(float radius);
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);

protected:
    std::unique_ptr<ColliderShape> CreateShape(const glm::vec3& scale) const override;
    glm::vec3 shapeCenter() const override { return center_; }

private:
    float radius_ = 0.5f;
    glm::vec3 center_{0.0f};
};

}  // namespace wt
