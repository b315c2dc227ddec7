/*
 * Turns the inputs into camera rotation, body movement, jumps, the walking animation and
 * footsteps. Update turns the camera first, because Walk measures its heading from cameraYaw and
 * would otherwise lag a frame behind. Walk eases speed_ towards the wanted speed, and that one
 * value then drives the movement, the animation and the distance counted by Step. Without a
 * ThirdPersonInputs component, Update does nothing.
 */
#include "platform/thirdperson/ThirdPersonController.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/thirdperson/ThirdPersonInputs.h"

namespace wt {

WT_REGISTER_COMPONENT(ThirdPersonController);

namespace {
constexpr float kStill = 0.05f;  // m/s below which the character counts as standing

// Critically damped approach of an angle, in degrees.
float SmoothAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The shorter way round: from 350 to 10 the plain difference is -340, which becomes 20.
    const float difference = std::remainder(target - current, 360.0f);
    const float omega = 2.0f / std::max(1e-4f, smoothTime);
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = -difference;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    return current + difference + (change + temp) * decay;
}
}  // namespace

void ThirdPersonController::Reflect(TypeBuilder<ThirdPersonController>& t) {
    t.Field("moveSpeed", &ThirdPersonController::moveSpeed)
        .Field("sprintSpeed", &ThirdPersonController::sprintSpeed)
        .Field("speedChangeRate", &ThirdPersonController::speedChangeRate)
        .Field("rotationSmoothTime", &ThirdPersonController::rotationSmoothTime)
        .Field("jumpHeight", &ThirdPersonController::jumpHeight)
        .Field("topClamp", &ThirdPersonController::topClamp)
        .Field("bottomClamp", &ThirdPersonController::bottomClamp)
        .Field("strideLength", &ThirdPersonController::strideLength)
        .Field("cameraTarget", &ThirdPersonController::cameraTarget)
        .Field("footsteps", &ThirdPersonController::footsteps)
        .Field("cameraYaw", &ThirdPersonController::cameraYaw)
        .Field("cameraPitch", &ThirdPersonController::cameraPitch);
}

// May be null; Walk and Step test it before use.
void ThirdPersonController::Awake() { mover_ = GetComponent<CharacterController>(); }

void ThirdPersonController::OnDisable() {
    // Starts from rest when enabled again, and clears the animation because Update no longer runs
    // to do so.
    speed_ = 0.0f;
    SetWalking(false);
}

void ThirdPersonController::Update() {
    const auto* input = GetComponent<ThirdPersonInputs>();
    if (!input) return;
    const float deltaTime = gameObject().world().time().deltaTime;
    TurnCamera(*input);
    Walk(*input, deltaTime);
}

void ThirdPersonController::TurnCamera(const ThirdPersonInputs& input) {
    // Wrapped so the yaw doesn't grow without end: 170 plus 20 becomes -170. The look input is
    // added as degrees for this frame, not scaled by time.
    cameraYaw = std::remainder(cameraYaw + input.look.x, 360.0f);
    cameraPitch = std::clamp(cameraPitch + input.look.y, bottomClamp, topClamp);
    if (cameraTarget) cameraTarget->transform().SetRotation(QuaternionFromEuler({cameraPitch, cameraYaw, 0.0f}));
}

void ThirdPersonController::Walk(const ThirdPersonInputs& input, float deltaTime) {
    const bool moving = input.move != glm::vec2(0.0f);
    // A stick pushed halfway gives half speed; the cap keeps a diagonal longer than 1 from going
    // faster. Other input counts as full strength.
    const float strength = input.analogMovement ? std::min(1.0f, glm::length(input.move)) : 1.0f;
    const float wanted = moving ? sprintSpeed * strength : 0.0f;
    const float change = speedChangeRate * sprintSpeed * deltaTime;
    // Limits the change per frame in both directions, so the character speeds up and slows down
    // gradually.
    speed_ += std::clamp(wanted - speed_, -change, change);

    Transform& body = transform();
    if (moving) {
        // With x as the first argument, 0 means forward: move (0, 1) gives 0 degrees and (1, 0)
        // gives 90, both relative to the camera.
        const float heading = glm::degrees(std::atan2(input.move.x, input.move.y)) + cameraYaw;
        const float yaw = SmoothAngle(body.eulerAngles().y, heading, turnVelocity_, rotationSmoothTime, deltaTime);
        body.SetRotation(QuaternionFromEuler({0.0f, yaw, 0.0f}));
    }
    // Movement follows the input heading at once while the body is still turning towards it. With
    // no input, the remaining speed carries the character the way it faces.
    const float walkYaw = glm::radians(moving ? glm::degrees(std::atan2(input.move.x, input.move.y)) + cameraYaw
                                              : body.eulerAngles().y);
    const glm::vec3 direction(std::sin(walkYaw), 0.0f, std::cos(walkYaw));
    if (mover_ && mover_->isActiveAndEnabled()) {
        mover_->Move(direction * speed_ * deltaTime);
        if (input.jump && mover_->isGrounded()) {
            const float gravity = std::fabs(PhysicsWorld::Of(gameObject().world()).gravity().y);
            // The take-off speed that just reaches jumpHeight: gravity 9.81 and height 1.2 give
            // about 4.85 m/s.
            mover_->Jump(std::sqrt(2.0f * gravity * jumpHeight));
        }
    }
    SetWalking(speed_ > kStill);
    Step(speed_ * deltaTime);
}

void ThirdPersonController::Step(float distance) {
    sinceStep_ += distance;
    if (sinceStep_ < strideLength) return;
    // Reset in the air as well, where no sound plays, so missed steps don't pile up for the
    // landing.
    sinceStep_ = 0.0f;
    if (footsteps && footsteps->clip && mover_ && mover_->isGrounded()) footsteps->PlayOneShot(footsteps->clip);
}

void ThirdPersonController::SetWalking(bool walking) {
    if (auto* animator = GetComponentInChildren<Animator>()) animator->SetBool("Walking", walking);
}

}  // namespace wt
