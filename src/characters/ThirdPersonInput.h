#pragma once
#include "platform/engine/Engine.h"
#include "platform/thirdperson/ThirdPersonInputs.h"

namespace washtown {

// Feeds the third-person controller from the named axes and keys every frame
// (keyboard and mouse, gamepad and the touch controls all arrive there); the
// on-screen controls can also set each input through the methods.
class ThirdPersonInput : public wt::ThirdPersonInputs {
public:
    static void Reflect(wt::TypeBuilder<ThirdPersonInput>& t);

    void MoveInput(glm::vec2 newMoveDirection) { move = newMoveDirection; }
    // Already turned into degrees by mouseSensitivity; never inverted.
    void LookInput(glm::vec2 newLookDirection) { look = newLookDirection * mouseSensitivity; }
    void JumpInput(bool newJumpState) { jump = newJumpState; }
    void SprintInput(bool newSprintState) { sprint = newSprintState; }

    void OnApplicationFocus(bool hasFocus) override;

    float mouseSensitivity = 5.0f;
    bool invert = false;
    bool cursorLocked = true;
    bool cursorInputForLook = true;  // nothing reads it

protected:
    void Update() override;
};

}  // namespace washtown
