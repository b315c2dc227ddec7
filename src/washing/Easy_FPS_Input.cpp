/*
 * Samples the input system once per Update and stores the results in public fields. Other
 * components read those fields instead of asking the input system, so one early return is enough
 * to cut all of them off. Each sample overwrites the last and nothing is queued.
 */
#include "washing/Easy_FPS_Input.h"

#include "platform/engine/Reflection.h"
#include "platform/input/Input.h"

namespace washtown {

WT_REGISTER_COMPONENT(Easy_FPS_Input);

// toggleFire is listed with the sampled fields, but Update never writes it; its value comes from
// elsewhere.
void Easy_FPS_Input::Reflect(wt::TypeBuilder<Easy_FPS_Input>& t) {
    t.Field("disableInputs", &Easy_FPS_Input::disableInputs)
        .Field("axis_MouseScrollWheel", &Easy_FPS_Input::axis_MouseScrollWheel)
        .Field("axis_MouseX", &Easy_FPS_Input::axis_MouseX)
        .Field("axis_MouseY", &Easy_FPS_Input::axis_MouseY)
        .Field("horizontalAxis", &Easy_FPS_Input::horizontalAxis)
        .Field("verticalAxis", &Easy_FPS_Input::verticalAxis)
        .Field("axis_Fire1", &Easy_FPS_Input::axis_Fire1)
        .Field("axis_Fire2", &Easy_FPS_Input::axis_Fire2)
        .Field("axisRaw_Fire1", &Easy_FPS_Input::axisRaw_Fire1)
        .Field("axisRaw_Fire2", &Easy_FPS_Input::axisRaw_Fire2)
        .Field("toggleFire", &Easy_FPS_Input::toggleFire)
        .Field("getButtonDown_Fire1", &Easy_FPS_Input::getButtonDown_Fire1)
        .Field("getButton_Fire1", &Easy_FPS_Input::getButton_Fire1)
        .Field("getButton_Fire2", &Easy_FPS_Input::getButton_Fire2)
        .Field("jump", &Easy_FPS_Input::jump)
        .Field("isCrouching", &Easy_FPS_Input::isCrouching)
        .Field("getKeyDown_Reload", &Easy_FPS_Input::getKeyDown_Reload)
        .Field("getKey_LeftShift", &Easy_FPS_Input::getKey_LeftShift)
        .Field("getKeyDown_LeftShift", &Easy_FPS_Input::getKeyDown_LeftShift)
        .Field("getKeyDown_Q_MeleeAttack", &Easy_FPS_Input::getKeyDown_Q_MeleeAttack)
        .Field("getKeyDown_UpArrow", &Easy_FPS_Input::getKeyDown_UpArrow)
        .Field("getKeyDown_DownArrow", &Easy_FPS_Input::getKeyDown_DownArrow)
        .Field("getKeyDown_L_LockCursor", &Easy_FPS_Input::getKeyDown_L_LockCursor);
}

// A component that updates earlier in the same frame still sees the previous frame's values.
void Easy_FPS_Input::Update() {
    using wt::Input::GetAxis;
    using wt::Input::GetAxisRaw;
    using wt::Input::GetKey;
    using wt::Input::GetKeyDown;
    // Returning here keeps the old values rather than zeroing them: a horizontalAxis of 1 stays 1
    // until inputs are enabled again.
    if (disableInputs) return;
    horizontalAxis = GetAxis("Horizontal");
    verticalAxis = GetAxis("Vertical");
    axis_Fire1 = GetAxis("Fire1");
    axis_Fire2 = GetAxis("Fire2");
    axisRaw_Fire1 = GetAxisRaw("Fire1");
    axisRaw_Fire2 = GetAxisRaw("Fire2");
    // The press flag is replaced on the next Update, so a reader must look at it every frame or
    // miss the press; getButton_Fire1 carries the held state.
    getButtonDown_Fire1 = wt::Input::GetButtonDown("Fire1");
    getButton_Fire1 = wt::Input::GetButton("Fire1");
    getButton_Fire2 = wt::Input::GetButton("Fire2");
    axis_MouseScrollWheel = GetAxis("Mouse ScrollWheel");
    axis_MouseX = GetAxis("Mouse X");
    axis_MouseY = GetAxis("Mouse Y");
    // Held and just pressed are kept apart, so a reader can choose between a continuous and a
    // one-time action.
    getKey_LeftShift = GetKey(wt::Key::LeftShift);
    getKeyDown_LeftShift = GetKeyDown(wt::Key::LeftShift);
    getKeyDown_Q_MeleeAttack = GetKeyDown(wt::Key::Q);
    getKeyDown_Reload = GetKeyDown(wt::Key::R);
    // Space and C, and the pad's and the screen's buttons of the same names.
    jump = wt::Input::GetButtonDown("Jump");
    isCrouching = wt::Input::GetButton("Crouch");
    // Despite its name this field follows the "ChangeWeapon" button, so every control bound to
    // that button sets it. The down arrow below is read as a plain key.
    getKeyDown_UpArrow = wt::Input::GetButtonDown("ChangeWeapon");
    getKeyDown_DownArrow = GetKeyDown(wt::Key::DownArrow);
    getKeyDown_L_LockCursor = GetKeyDown(wt::Key::L);
}

}  // namespace washtown
