#include "washing/FirstPersonMotor.h"

#include "platform/engine/Reflection.h"
#include "washing/Easy_FPS_Input.h"

namespace washtown {

WT_REGISTER_COMPONENT(FirstPersonMotor);

void FirstPersonMotor::Reflect(wt::TypeBuilder<FirstPersonMotor>& t) {
    t.Field("input", &FirstPersonMotor::input)
        .Field("characterController", &FirstPersonMotor::characterController)
        .Field("walkSpeed", &FirstPersonMotor::walkSpeed);
}

void FirstPersonMotor::Awake() {
    if (!input) input = GetComponent<Easy_FPS_Input>();
    if (!characterController) characterController = GetComponent<wt::CharacterController>();
    if (!input) wt::Log::Warning("FirstPersonMotor: no input record on " + gameObject().name());
}

void FirstPersonMotor::Update() {
    if (!input || !characterController) return;
    glm::vec3 forward = transform().forward();
    forward.y = 0.0f;
    glm::vec3 right = transform().right();
    right.y = 0.0f;
    glm::vec3 walk = forward * input->verticalAxis + right * input->horizontalAxis;
    if (glm::length(walk) > 1.0f) walk = glm::normalize(walk);
    characterController->Move(walk * walkSpeed * wt::Time::deltaTime());
}

}  // namespace washtown
