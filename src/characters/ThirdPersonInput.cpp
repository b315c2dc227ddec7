/*
 * Overwrites move, look, jump and sprint from the input axes, button and key on each Update, so a
 * value set through the setter methods lasts only until the next one.
 */
#include "characters/ThirdPersonInput.h"

#include "platform/input/Input.h"

namespace washtown {

WT_REGISTER_COMPONENT(ThirdPersonInput);

void ThirdPersonInput::Reflect(wt::TypeBuilder<ThirdPersonInput>& t) {
    t.Base<wt::ThirdPersonInputs>()
        .Field("mouseSensitivity", &ThirdPersonInput::mouseSensitivity)
        .Field("invert", &ThirdPersonInput::invert)
        .Field("cursorLocked", &ThirdPersonInput::cursorLocked)
        .Field("cursorInputForLook", &ThirdPersonInput::cursorInputForLook)
        .Method("JumpInput", &ThirdPersonInput::JumpInput)
        .Method("SprintInput", &ThirdPersonInput::SprintInput);
}

void ThirdPersonInput::Update() {
    move = {wt::Input::GetAxis("Horizontal"), wt::Input::GetAxis("Vertical")};
    look.x = wt::Input::GetAxis("Mouse X") * mouseSensitivity;
    // The inversion affects the vertical look only: a reading of 0.2 at sensitivity 5 gives 1, or
    // -1 when inverted.
    look.y = wt::Input::GetAxis("Mouse Y") * (invert ? -1.0f : 1.0f) * mouseSensitivity;
    // The jump button: Space, the gamepad's south button or the on-screen "Jump".
    jump = wt::Input::GetButtonDown("Jump");
    sprint = wt::Input::GetKey(wt::Key::LeftShift);
}

// Applies the lock setting again whether focus was gained or lost.
void ThirdPersonInput::OnApplicationFocus(bool) { wt::Input::SetCursorLocked(cursorLocked); }

}  // namespace washtown
