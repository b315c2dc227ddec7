#pragma once
#include "platform/physics/Collider.h"

namespace wt {

// The walking character's upright capsule: it walks where Move sends it,
// slides along walls, climbs steps up to `stepOffset`, falls under gravity
// and pushes light bodies aside. Disabled, it neither moves nor collides.
class CharacterController : public Collider {
public:
    static void Reflect(TypeBuilder<CharacterController>& t);

    // Walks by the horizontal part of `motion` over the coming physics step;
    // calls add up until a step consumes them. The vertical part is gravity's.
    void Move(const glm::vec3& motion);
    // Leaves the ground at this upward speed on the coming step, when standing.
    void Jump(float upwardSpeed);
    bool isGrounded() const { return grounded_; }
    glm::vec3 velocity() const;

    float height() const { return height_; }
    void SetHeight(float height);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float height) { stepOffset_ = std::max(0.0f, height); }
    float slopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }

protected:
    void OnDisable() override;
    std::unique_ptr<ColliderShape> CreateShape(const glm::vec3& scale) const override;
    glm::vec3 shapeCenter() const override { return center_; }

private:
    friend class PhysicsWorld;

    // Turns the pending walk into the capsule's velocity for this step.
    void BeforeStep(PhysicsWorld& physics, float deltaTime);
    bool ProbeGround(PhysicsWorld& physics, const glm::vec3& centre) const;
    // How far the ground ahead rises within reach of a step; 0 when it does not.
    float StepRise(PhysicsWorld& physics, const glm::vec3& feet, const glm::vec3& walk, float deltaTime) const;
    bool Walkable(const glm::vec3& normal) const;

    float height_ = 2.0f;
    float radius_ = 0.5f;
    glm::vec3 center_{0.0f};
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.0f;
    glm::vec3 pendingMotion_{0.0f};
    float pendingJump_ = 0.0f;
    bool grounded_ = false;
    // The built capsule's extent, in world units.
    mutable float builtHalfHeight_ = 1.0f;
    mutable float builtRadius_ = 0.5f;
};

}  // namespace wt
