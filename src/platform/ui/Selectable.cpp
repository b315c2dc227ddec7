/*
 * Pointer callbacks record hover and press in two flags, and the tint is worked out afresh from
 * them and `interactable` after each change, so no earlier tint has to be remembered or restored.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"

namespace wt {

void Selectable::Reflect(TypeBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Method("SetInteractable", &Selectable::SetInteractable);
}

// Assigning `interactable` directly leaves the old tint in place until the next pointer callback,
// enable or disable.
void Selectable::SetInteractable(bool value) {
    interactable = value;
    ApplyTint();
}

void Selectable::OnPointerEnter() {
    hovered_ = true;
    ApplyTint();
}
void Selectable::OnPointerExit() {
    hovered_ = false;
    ApplyTint();
}
void Selectable::OnPointerDown() {
    pressed_ = true;
    ApplyTint();
}
void Selectable::OnPointerUp() {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
    // Forget the pointer, so the widget does not come back looking hovered or pressed when enabled
    // again.
    hovered_ = pressed_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* graphic = targetGraphic ? targetGraphic.get() : GetComponent<Graphic>();
    if (!graphic) return;
    // Non-interactable wins over pressed, and pressed over hovered. The flags are still tracked
    // meanwhile, so a widget made interactable under the pointer takes its highlighted tint at
    // once.
    if (!interactable) graphic->SetStateTint(disabledColor);
    else if (pressed_) graphic->SetStateTint(pressedColor);
    else if (hovered_) graphic->SetStateTint(highlightedColor);
    else graphic->SetStateTint(normalColor);
}

}  // namespace wt
