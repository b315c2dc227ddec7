/*
 * Taps and SetIsOn share one path that stores the value, shows or hides the graphic and then
 * raises the event.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/Reflection.h"

namespace wt {

void Toggle::Reflect(TypeBuilder<Toggle>& t) {
    t.Base<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("graphic", &Toggle::graphic)
        .Event("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool value) {
    // Also ends the recursion when a listener passes the same value back.
    if (value == isOn) return;
    SetIsOnWithoutNotify(value);
    // Listeners run last and see `isOn` and the graphic already updated.
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    ShowGraphic();
}

void Toggle::OnPointerClick() {
    if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::ShowGraphic() {
    if (graphic) graphic->SetEnabled(isOn);
}

WT_REGISTER_COMPONENT(Toggle);

}  // namespace wt
