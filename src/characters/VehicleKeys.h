#pragma once
#include "platform/engine/Engine.h"
#include "platform/input/Key.h"
#include "platform/ui/Button.h"

namespace washtown {

// Keyboard and gamepad stand-ins for the get-in and get-out buttons: the key
// presses whichever of the two is on screen, so every device takes the same road.
class VehicleKeys : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<VehicleKeys>& t);

    wt::Ref<wt::Button> button_EnterVehicle;
    wt::Ref<wt::Button> button_ExitVehicle;
    wt::Key key = wt::Key::E;
    wt::GamepadButton gamepadButton = wt::GamepadButton::North;

protected:
    // After every Update, so a press written by a bot during this frame's Update counts too.
    void LateUpdate() override;
};

}  // namespace washtown
