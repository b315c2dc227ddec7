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
        .Field("lookSensitivity", &FirstPersonMotor::lookSensitivity)
        .Field("walkSpeed", &FirstPersonMotor::walkSpeed)
        .Field("minPitch", &FirstPersonMotor::minPitch)
        .Field("maxPitch", &FirstPersonMotor::maxPitch);
}

void FirstPersonMotor::Awake() {
    if (!input) input = GetComponent<Easy_FPS_Input>();
    if (!characterController) characterController = GetComponent<wt::CharacterController>();
    if (!input) wt::Log::Warning("FirstPersonMotor: no input record on " + gameObject().name());
    // Start from the pose the scene placed the rig in.
    yaw_ = transform().localEulerAngles().y;
    if (head) pitch_ = head->transform().localEulerAngles().x;
    if (pitch_ > 180.0f) pitch_ -= 360.0f;
}

void FirstPersonMotor::Update() {
    if (!input) return;
    Look(input->axis_MouseX, input->axis_MouseY);
    Walk(input->horizontalAxis, input->verticalAxis);
}

void FirstPersonMotor::Look(float axisX, float axisY) {
    yaw_ += axisX * lookSensitivity;
    pitch_ = std::clamp(pitch_ - axisY * lookSensitivity, minPitch, maxPitch);
    transform().SetLocalEulerAngles({0.0f, yaw_, 0.0f});
    if (head) head->transform().SetLocalEulerAngles({pitch_, 0.0f, 0.0f});
}

void FirstPersonMotor::Walk(float horizontal, float vertical) {
    if (!characterController) return;
    glm::vec3 forward = transform().forward();
    forward.y = 0.0f;
    glm::vec3 right = transform().right();
    right.y = 0.0f;
    glm::vec3 walk = forward * vertical + right * horizontal;
    if (glm::length(walk) > 1.0f) walk = glm::normalize(walk);
    characterController->Move(walk * walkSpeed * wt::Time::deltaTime());
}

}  // namespace washtown
