#pragma once
#include "platform/engine/Engine.h"

namespace washtown {

// The first-person rig's input record: every frame it copies the named axes,
// buttons and keys into plain fields that the look, the walk and the washer
// read, so one switch (`disableInputs`) freezes them all at their last values.
class Easy_FPS_Input : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<Easy_FPS_Input>& t);

    bool disableInputs = false;
    float axis_MouseScrollWheel = 0.0f;
    float axis_MouseX = 0.0f;
    float axis_MouseY = 0.0f;
    float horizontalAxis = 0.0f;
    float verticalAxis = 0.0f;
    float axis_Fire1 = 0.0f;
    float axis_Fire2 = 0.0f;
    float axisRaw_Fire1 = 0.0f;
    float axisRaw_Fire2 = 0.0f;
    bool toggleFire = false;  // the spray follows the controller manager's toggle instead
    bool getButtonDown_Fire1 = false;
    bool getButton_Fire1 = false;
    bool getButton_Fire2 = false;
    bool jump = false;
    bool isCrouching = false;
    bool getKeyDown_Reload = false;
    bool getKey_LeftShift = false;
    bool getKeyDown_LeftShift = false;
    bool getKeyDown_Q_MeleeAttack = false;
    bool getKeyDown_UpArrow = false;  // the change-washer button: Up arrow, Tab, d-pad up, on screen
    bool getKeyDown_DownArrow = false;
    bool getKeyDown_L_LockCursor = false;

protected:
    void Update() override;
};

}  // namespace washtown
