/*
 * Ties a collider component to the physics world: enabling registers it, disabling unregisters it,
 * and a changed setting marks it dirty for the next sync. The Bullet objects sit in body_, which
 * the physics world fills and empties.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/Reflection.h"
#include "platform/physics/BulletTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace wt {

Collider::Collider() : body_(std::make_unique<ColliderBody>()) {}

Collider::~Collider() = default;

void Collider::Reflect(TypeBuilder<Collider>& t) { t.Field("isTrigger", &Collider::isTrigger_); }

void Collider::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    Invalidate();
}

Rigidbody* Collider::attachedRigidbody() const {
    if (body_->compoundLead) return body_->compoundLead->attachedRigidbody();
    Rigidbody* body = GetComponent<Rigidbody>();
    return body && body->isActiveAndEnabled() ? body : nullptr;
}

void Collider::Invalidate() {
    dirty_ = true;
    // GetSystem, unlike PhysicsWorld::Of, creates nothing, so changing a setting does not bring a
    // physics world into being; the dirty flag waits until there is one.
    if (PhysicsWorld* physics = gameObject().world().GetSystem<PhysicsWorld>()) physics->NoteInvalidated();
}

void Collider::OnEnable() {
    dirty_ = true;
    PhysicsWorld::Of(gameObject().world()).Register(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* physics = gameObject().world().GetSystem<PhysicsWorld>()) physics->Unregister(*this);
}

}  // namespace wt
