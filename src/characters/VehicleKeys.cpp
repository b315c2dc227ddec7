/*
 * Turns one key or gamepad button into a press of the enter or exit button. Working through the UI
 * button means its own active and interactable state decides whether the key does anything.
 */
#include "characters/VehicleKeys.h"

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

namespace washtown {

WT_REGISTER_COMPONENT(VehicleKeys);

void VehicleKeys::Reflect(wt::TypeBuilder<VehicleKeys>& t) {
    t.Field("button_EnterVehicle", &VehicleKeys::button_EnterVehicle).Field("button_ExitVehicle", &VehicleKeys::button_ExitVehicle);
}

void VehicleKeys::LateUpdate() {
    const wt::InputState& state = wt::InputSystem::Of(gameObject().world()).state;
    if (!wt::Input::GetKeyDown(key) && !state.GamepadDown(gamepadButton)) return;
    // Enter is tried before exit, and the return after the first press keeps one key press to one
    // button, even if that press makes the other one available.
    for (const wt::Ref<wt::Button>& button : {button_EnterVehicle, button_ExitVehicle})
        if (button && button->isActiveAndEnabled() && button->IsInteractable()) {
            button->Press();
            return;
        }
}

}  // namespace washtown
