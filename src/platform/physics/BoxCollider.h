#pragma once
#include "platform/physics/Collider.h"

namespace wt {

// A box of `size` around `center`, both in its object's local axes.
class BoxCollider : public Collider {
public:
    static void Reflect(TypeBuilder<BoxCollider>& t);

    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& size);
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);

protected:
    std::unique_ptr<ColliderShape> CreateShape(const glm::vec3& scale) const override;
    glm::vec3 shapeCenter() const override { return center_; }

private:
    glm::vec3 size_{1.0f};
    glm::vec3 center_{0.0f};
};

}  // namespace wt
