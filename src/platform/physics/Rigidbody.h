#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Engine.h"

class btRigidBody;

namespace wt {

class Collider;

// Makes the collider on its object a simulated body. A dynamic body moves
// under gravity and contacts and writes its pose back to the transform; a
// kinematic one follows the transform and pushes dynamic bodies aside.
class Rigidbody final : public Component {
public:
    static void Reflect(TypeBuilder<Rigidbody>& t);

    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    // Either way the body keeps its pose and comes to rest: a halted vehicle
    // stops where it is rather than bouncing back.
    void SetKinematic(bool kinematic);

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 angularVelocity() const;  // radians per second, world axes
    void SetAngularVelocity(const glm::vec3& velocity);
    // Adds to the angular velocity at once (a velocity change, not a force over time).
    void AddTorque(const glm::vec3& torque);
    // A force over the next physics step.
    void AddForce(const glm::vec3& force);
    // A force over the next physics step at a world point: it also turns the body.
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& point);
    // Where forces act without turning the body, in world space.
    glm::vec3 worldCenterOfMass() const;
    // The world velocity of a world point carried by the body.
    glm::vec3 GetPointVelocity(const glm::vec3& point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    btRigidBody* body() const;
    // Copies the settings onto a freshly built body.
    void ApplyTo(btRigidBody& body) const;
    void ApplyDamping() const;
    void RebuildCollider() const;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    // Held until the body exists.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
};

}  // namespace wt
