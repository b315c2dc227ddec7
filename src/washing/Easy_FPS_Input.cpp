#include "washing/Easy_FPS_Input.h"

#include "platform/engine/Reflection.h"
#include "platform/input/Input.h"

namespace washtown {

WT_REGISTER_COMPONENT(Easy_FPS_Input);

void Easy_FPS_Input::Reflect(wt::TypeBuilder<Easy_FPS_Input>& t) {
    t.Field("disableInputs", &Easy_FPS_Input::disableInputs)
        .Field("axis_MouseScrollWheel", &Easy_FPS_Input::axis_MouseScrollWheel)
        .Field("axis_MouseX", &Easy_FPS_Input::axis_MouseX)
        .Field("axis_MouseY", &Easy_FPS_Input::axis_MouseY)
        .Field("horizontalAxis", &Easy_FPS_Input::horizontalAxis)
        .Field("verticalAxis", &Easy_FPS_Input::verticalAxis)
        .Field("toggleFire", &Easy_FPS_Input::toggleFire);
}

void Easy_FPS_Input::Update() {
    using wt::Input::GetAxis;
    using wt::Input::GetAxisRaw;
    using wt::Input::GetKey;
    using wt::Input::GetKeyDown;
    if (disableInputs) return;
    horizontalAxis = GetAxis("Horizontal");
    verticalAxis = GetAxis("Vertical");
    axis_Fire1 = GetAxis("Fire1");
    axis_Fire2 = GetAxis("Fire2");
    axisRaw_Fire1 = GetAxisRaw("Fire1");
    axisRaw_Fire2 = GetAxisRaw("Fire2");
    getButtonDown_Fire1 = wt::Input::GetButtonDown("Fire1");
    getButton_Fire1 = wt::Input::GetButton("Fire1");
    getButton_Fire2 = wt::Input::GetButton("Fire2");
    axis_MouseScrollWheel = GetAxis("Mouse ScrollWheel");
    axis_MouseX = GetAxis("Mouse X");
    axis_MouseY = GetAxis("Mouse Y");
    getKey_LeftShift = GetKey(wt::Key::LeftShift);
    getKeyDown_LeftShift = GetKeyDown(wt::Key::LeftShift);
    getKeyDown_Q_MeleeAttack = GetKeyDown(wt::Key::Q);
    getKeyDown_Reload = GetKeyDown(wt::Key::R);
    jump = GetKeyDown(wt::Key::Space);
    isCrouching = GetKey(wt::Key::C);
    getKeyDown_UpArrow = GetKeyDown(wt::Key::UpArrow);
    getKeyDown_DownArrow = GetKeyDown(wt::Key::DownArrow);
    getKeyDown_L_LockCursor = GetKeyDown(wt::Key::L);
}

}  // namespace washtown
