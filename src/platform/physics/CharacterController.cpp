/*
 * Turns the walk and jump requests gathered between physics steps into one velocity for an upright
 * capsule. Move and Jump only add to pending values. BeforeStep consumes them, probes the ground
 * and may lift the capsule onto a step before Bullet moves it. The probes measure from the extents
 * that CreateShape caches, so those must match the built capsule.
 */
#include "platform/physics/CharacterController.h"

#include <utility>

#include "platform/physics/BulletTypes.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace wt {

WT_REGISTER_COMPONENT(CharacterController);

namespace {
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr float kGroundTolerance = 0.08f;  // how far below the feet still counts as standing
constexpr float kStepClearance = 0.02f;    // lifted a little above a step so it does not catch the edge
constexpr float kStepLookAhead = 0.05f;    // the least distance ahead checked for a step
}  // namespace

void CharacterController::Reflect(TypeBuilder<CharacterController>& t) {
    t.Base<Collider>()
        .Field("height", &CharacterController::height_)
        .Field("radius", &CharacterController::radius_)
        .Field("center", &CharacterController::center_)
        .Field("stepOffset", &CharacterController::stepOffset_)
        .Field("slopeLimit", &CharacterController::slopeLimit_);
}

void CharacterController::SetHeight(float height) {
    height_ = height;
    Invalidate();
}

void CharacterController::SetRadius(float radius) {
    radius_ = radius;
    Invalidate();
}

void CharacterController::SetCenter(const glm::vec3& center) {
    center_ = center;
    Invalidate();
}

void CharacterController::Move(const glm::vec3& motion) {
    if (!isActiveAndEnabled()) return;
    pendingMotion_ += glm::vec3(motion.x, 0.0f, motion.z);
}

void CharacterController::Jump(float upwardSpeed) {
    // Repeated calls before a step keep the highest speed rather than adding up, and a speed of
    // zero or less changes nothing.
    if (isActiveAndEnabled()) pendingJump_ = std::max(pendingJump_, upwardSpeed);
}

glm::vec3 CharacterController::velocity() const {
    const btRigidBody* body = body_->rigid();
    return body && body_->inWorld ? ToGlm(body->getLinearVelocity()) : glm::vec3(0.0f);
}

void CharacterController::OnDisable() {
    Collider::OnDisable();
    // Requests left over from before the disable must not play out when the controller is enabled
    // again.
    pendingMotion_ = glm::vec3(0.0f);
    pendingJump_ = 0.0f;
    grounded_ = false;
}

std::unique_ptr<ColliderShape> CharacterController::CreateShape(const glm::vec3& scale) const {
    const glm::vec3 size = glm::abs(scale);
    // These repeat the arithmetic of CreateCapsuleShape for axis 1 and must change with it. Height
    // 0.5 with radius 0.5 becomes a sphere, so the half height is max(0.5, 1) * 0.5 = 0.5.
    builtRadius_ = std::abs(radius_) * std::max(size.x, size.z);
    builtHalfHeight_ = std::max(std::abs(height_) * size.y, 2.0f * builtRadius_) * 0.5f;
    return CreateCapsuleShape(radius_, height_, 1, scale);
}

bool CharacterController::Walkable(const glm::vec3& normal) const {
    // A steeper slope has a smaller normal.y; at 45 degrees the bound is about 0.707. The small
    // margin admits a slope exactly at the limit despite rounding.
    return normal.y >= std::cos(glm::radians(slopeLimit_)) - 1e-4f;
}

void CharacterController::BeforeStep(PhysicsWorld& physics, float deltaTime) {
    btRigidBody* body = body_->rigid();
    if (!body || !body_->inWorld || deltaTime <= 0.0f) return;
    // Motion is a distance, so 0.1 units over a 0.02 s step become a speed of 5.
    const glm::vec3 walk = pendingMotion_ / deltaTime;
    pendingMotion_ = glm::vec3(0.0f);
    const float jump = std::exchange(pendingJump_, 0.0f);
    const glm::vec3 centre = ToGlm(body->getWorldTransform().getOrigin());
    const glm::vec3 feet = centre - kUp * builtHalfHeight_;
    grounded_ = ProbeGround(physics, centre);

    glm::vec3 velocity = ToGlm(body->getLinearVelocity());
    // The horizontal speed is replaced, so a step without Move stops the walk; y is kept so that
    // falling speed builds up from step to step.
    velocity.x = walk.x;
    velocity.z = walk.z;
    if (grounded_ && jump > 0.0f) {
        velocity.y = jump;
        grounded_ = false;
    } else if (grounded_ && glm::length(walk) > 0.0f) {
        // StepRise normalizes the walk, which is why a zero walk must not get here.
        const float rise = StepRise(physics, feet, walk, deltaTime);
        if (rise > 0.0f) {
            physics.Teleport(*this, kUp * (rise + kStepClearance));
            velocity.y = std::max(velocity.y, 0.0f);
        }
    }
    body->setLinearVelocity(ToBullet(velocity));
}

bool CharacterController::ProbeGround(PhysicsWorld& physics, const glm::vec3& centre) const {
    RaycastHit hit;
    // The ray starts inside the capsule itself, so the controller is passed as the collider to
    // ignore.
    const glm::vec3 below = centre - kUp * (builtHalfHeight_ + kGroundTolerance);
    return physics.CastSolidRay(centre, below, *this, hit) && Walkable(hit.normal);
}

float CharacterController::StepRise(PhysicsWorld& physics, const glm::vec3& feet, const glm::vec3& walk,
                                    float deltaTime) const {
    const glm::vec3 heading = glm::normalize(walk);
    // At speed 5 and 0.02 s a radius of 0.5 reaches 0.5 + 0.1 = 0.6; a slow walk still looks 0.05
    // past the radius.
    const float reach = builtRadius_ + std::max(glm::length(walk) * deltaTime, kStepLookAhead);
    const glm::vec3 ahead = feet + heading * reach;
    const float top = stepOffset_ + kStepClearance;
    RaycastHit hit;
    // From just above the highest climbable step down to a little above the feet.
    if (!physics.CastSolidRay(ahead + kUp * top, ahead + kUp * kStepClearance, *this, hit)) return 0.0f;
    const float rise = hit.point.y - feet.y;
    // With a step offset of 0.3 the ray starts at 0.32, so a surface at 0.31 can be hit and is
    // turned down here.
    return rise <= stepOffset_ && Walkable(hit.normal) ? rise : 0.0f;
}

}  // namespace wt
