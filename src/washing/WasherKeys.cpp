/*
 * Polls one key and one gamepad button for each of two on-screen controls every frame and passes a
 * press on to the control itself, so no separate state is kept here.
 */
#include "washing/WasherKeys.h"

#include "platform/engine/Reflection.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

namespace washtown {

WT_REGISTER_COMPONENT(WasherKeys);

void WasherKeys::Reflect(wt::TypeBuilder<WasherKeys>& t) {
    t.Field("toggle_Fire", &WasherKeys::toggle_Fire).Field("button_FlipShower", &WasherKeys::button_FlipShower);
}

void WasherKeys::Update() {
    const wt::InputState& state = wt::InputSystem::Of(gameObject().world()).state;
    const auto pressed = [&](wt::Key key, wt::GamepadButton button) {
        return wt::Input::GetKeyDown(key) || state.GamepadDown(button);
    };
    // A missing or non-interactable control is skipped before its keys are read.
    if (toggle_Fire && toggle_Fire->IsInteractable() && pressed(fireKey, fireButton))
        toggle_Fire->SetIsOn(!toggle_Fire->isOn);
    if (button_FlipShower && button_FlipShower->IsInteractable() && pressed(flipKey, flipButton))
        button_FlipShower->Press();
}

}  // namespace washtown
