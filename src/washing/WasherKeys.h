#pragma once
#include "platform/engine/Engine.h"
#include "platform/input/Key.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace washtown {

// Keyboard and gamepad stand-ins for the washer's on-screen controls: they
// flip the fire toggle and press the flip-spray button, so the screen shows
// the same state whichever device was used.
class WasherKeys : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<WasherKeys>& t);

    wt::Ref<wt::Toggle> toggle_Fire;
    wt::Ref<wt::Button> button_FlipShower;
    wt::Key fireKey = wt::Key::F;
    wt::Key flipKey = wt::Key::V;
    wt::GamepadButton fireButton = wt::GamepadButton::West;
    wt::GamepadButton flipButton = wt::GamepadButton::North;

protected:
    void Update() override;
};

}  // namespace washtown
