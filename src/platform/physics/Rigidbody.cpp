/*
 * Holds the settings of a simulated body and passes them to the Bullet body reached through the
 * Collider on the same object. That body is looked up afresh by each call that needs it, so no
 * pointer is kept across a rebuild. Calls that find no body still store settings and velocities,
 * and ApplyTo hands damping and velocities to a body once it is built. Enabling, disabling, and
 * changes of gravity or kinematic state invalidate the colliders instead of editing the body
 * alone.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/engine/Reflection.h"
#include "platform/physics/BulletTypes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace wt {

WT_REGISTER_COMPONENT(Rigidbody);

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& t) {
    t.Field("mass", &Rigidbody::mass_)
        .Field("drag", &Rigidbody::drag_)
        .Field("angularDrag", &Rigidbody::angularDrag_)
        .Field("useGravity", &Rigidbody::useGravity_)
        .Field("isKinematic", &Rigidbody::isKinematic_)
        .Method("SetKinematic", &Rigidbody::SetKinematic);
}

// Null without a collider or while this component is inactive, so callers test the result before
// use.
btRigidBody* Rigidbody::body() const {
    Collider* collider = GetComponent<Collider>();
    if (!collider || !isActiveAndEnabled()) return nullptr;
    return collider->body_->rigid();
}

// The solid parts below join or leave the body with it; triggers below are left alone.
void Rigidbody::RebuildCollider() const {
    if (Collider* own = GetComponent<Collider>()) own->Invalidate();
    for (Collider* collider : GetComponentsInChildren<Collider>(true))
        if (!collider->isTrigger()) collider->Invalidate();
}

void Rigidbody::OnEnable() { RebuildCollider(); }

void Rigidbody::OnDisable() { RebuildCollider(); }

void Rigidbody::SetMass(float mass) {
    if (mass <= 0.0f) {
        Log::Error("The mass of the body on '" + gameObject().path() + "' must be above 0");
        return;
    }
    mass_ = mass;
    // Inertia depends on both mass and shape, so it is recomputed with the mass; otherwise the
    // body would keep turning as if it had its old mass. A kinematic body only has the number
    // stored.
    if (btRigidBody* b = body(); b && !isKinematic_) {
        btVector3 inertia(0, 0, 0);
        b->getCollisionShape()->calculateLocalInertia(mass_, inertia);
        b->setMassProps(mass_, inertia);
        b->updateInertiaTensor();
    }
}

void Rigidbody::ApplyDamping() const {
    if (btRigidBody* b = body()) b->setDamping(drag_, angularDrag_);
}

void Rigidbody::SetDrag(float drag) {
    // Negative drag becomes 0. Bullet itself limits damping to 0..1, so a drag of 3 damps like 1
    // although drag() still returns 3.
    drag_ = std::max(0.0f, drag);
    ApplyDamping();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(0.0f, drag);
    ApplyDamping();
}

void Rigidbody::SetUseGravity(bool use) {
    useGravity_ = use;
    RebuildCollider();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    // Cleared before the body check, so a body built later also starts at rest.
    velocity_ = angularVelocity_ = glm::vec3(0.0f);
    btRigidBody* b = body();
    if (!b) return;
    // Bullet derives a kinematic body's velocity from its interpolation pose;
    // a stale one would send the body back the way it came.
    b->setInterpolationWorldTransform(b->getWorldTransform());
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->setInterpolationLinearVelocity(btVector3(0, 0, 0));
    b->setInterpolationAngularVelocity(btVector3(0, 0, 0));
    RebuildCollider();
}

void Rigidbody::ApplyTo(btRigidBody& b) const {
    b.setDamping(drag_, angularDrag_);
    b.setLinearVelocity(ToBullet(velocity_));
    b.setAngularVelocity(ToBullet(angularVelocity_));
}

glm::vec3 Rigidbody::velocity() const {
    const btRigidBody* b = body();
    return b ? ToGlm(b->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    velocity_ = velocity;
    if (btRigidBody* b = body(); b && !isKinematic_) {
        b->setLinearVelocity(ToBullet(velocity));
        // Bullet does not move a sleeping body, so a new velocity would have no effect without
        // waking it.
        b->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    const btRigidBody* b = body();
    return b ? ToGlm(b->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
    angularVelocity_ = velocity;
    if (btRigidBody* b = body(); b && !isKinematic_) {
        b->setAngularVelocity(ToBullet(velocity));
        b->activate(true);
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque) {
    if (isKinematic_) return;
    // Mass and inertia play no part: a spin of (0, 1, 0) plus a torque of (0, 2, 0) gives (0, 3,
    // 0). Without a body the sum gathers in the stored value.
    SetAngularVelocity(angularVelocity() + torque);
}

void Rigidbody::AddForce(const glm::vec3& force) {
    btRigidBody* b = body();
    if (!b || isKinematic_) return;
    b->applyCentralForce(ToBullet(force));
    b->activate(true);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& point) {
    btRigidBody* b = body();
    if (!b || isKinematic_) return;
    // Bullet wants the point as an offset from the centre of mass. With the centre at (1.5, 0, 0),
    // the point (2, 0, 0) gives (0.5, 0, 0), and a force of (0, 0, 4) there adds a torque of (0,
    // -2, 0).
    b->applyForce(ToBullet(force), ToBullet(point) - b->getCenterOfMassPosition());
    b->activate(true);
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
    const btRigidBody* b = body();
    return b ? ToGlm(b->getCenterOfMassPosition()) : transform().position();
}

glm::vec3 Rigidbody::GetPointVelocity(const glm::vec3& point) const {
    const btRigidBody* b = body();
    if (!b) return velocity_;
    // Linear velocity plus spin crossed with the offset: a spin of (0, 2, 0) at offset (1, 0, 0)
    // adds (0, 0, -2). Without a body the stored spin is ignored.
    return ToGlm(b->getVelocityInLocalPoint(ToBullet(point) - b->getCenterOfMassPosition()));
}

}  // namespace wt
