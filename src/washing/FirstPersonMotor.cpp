/*
 * Turns an input record into walking, jumping and crouching each frame. Awake fills in missing
 * references and notes the head's resting height; Update then eases the head, walks and last tests
 * for a jump. Without an input record nothing moves, and without a character controller only the
 * head still does.
 */
#include "washing/FirstPersonMotor.h"

#include <algorithm>

#include "platform/engine/Reflection.h"
#include "washing/Easy_FPS_Input.h"

namespace washtown {

WT_REGISTER_COMPONENT(FirstPersonMotor);

void FirstPersonMotor::Reflect(wt::TypeBuilder<FirstPersonMotor>& t) {
    t.Field("input", &FirstPersonMotor::input)
        .Field("characterController", &FirstPersonMotor::characterController)
        .Field("head", &FirstPersonMotor::head)
        .Field("walkSpeed", &FirstPersonMotor::walkSpeed)
        .Field("jumpSpeed", &FirstPersonMotor::jumpSpeed)
        .Field("crouchDrop", &FirstPersonMotor::crouchDrop)
        .Field("crouchSpeed", &FirstPersonMotor::crouchSpeed);
}

void FirstPersonMotor::Awake() {
    if (!input) input = GetComponent<Easy_FPS_Input>();
    if (!characterController) characterController = GetComponent<wt::CharacterController>();
    if (!input) wt::Log::Warning("FirstPersonMotor: no input record on " + gameObject().name());
    // Taken once, so the head has to be at its standing height when this runs; crouching is
    // measured down from here.
    if (head) standingHeadHeight_ = head->transform().localPosition.y;
}

void FirstPersonMotor::Update() {
    if (!input) return;
    Crouch();
    if (!characterController) return;
    Walk();
    if (input->jump && characterController->isGrounded()) characterController->Jump(jumpSpeed);
}

void FirstPersonMotor::Walk() {
    glm::vec3 forward = transform().forward();
    forward.y = 0.0f;
    glm::vec3 right = transform().right();
    right.y = 0.0f;
    glm::vec3 walk = forward * input->verticalAxis + right * input->horizontalAxis;
    // Only lengths above one are cut: both axes at 1 give about 1.41 and become 1, while a stick
    // pushed to 0.5 keeps half speed.
    if (glm::length(walk) > 1.0f) walk = glm::normalize(walk);
    characterController->Move(walk * walkSpeed * wt::Time::deltaTime());
}

// Eases the head towards its crouched or standing height.
void FirstPersonMotor::Crouch() {
    if (!head) return;
    float& height = head->transform().localPosition.y;
    const float wanted = standingHeadHeight_ - (input->isCrouching ? crouchDrop : 0.0f);
    const float step = crouchSpeed * wt::Time::deltaTime();
    // The clamp to the wanted height prevents overshoot: with 0.05 m left and a step of 0.06 m the
    // head lands exactly on it.
    height = wanted > height ? std::min(wanted, height + step) : std::max(wanted, height - step);
}

}  // namespace washtown
