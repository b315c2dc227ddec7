#pragma once
#include "platform/engine/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace wt {

// The shared part of buttons and toggles: whether they take input and the
// tint of their target graphic (their own graphic when none is named) for
// the normal, hovered, pressed and non-interactable states.
class Selectable : public Component, public PointerClickHandler {
public:
    static void Reflect(TypeBuilder<Selectable>& t);

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    void SetInteractable(bool value);

    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown() override;
    void OnPointerUp() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyTint();
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace wt
