/*
 * Drives the fire toggle from the left mouse button and remembers the toggle's state from before
 * the press. Escape, letting go and disabling all end in Release, which does nothing unless a
 * press is being held.
 */
#include "washing/MouseControls.h"

#include "platform/input/Input.h"

namespace washtown {

WT_REGISTER_COMPONENT(MouseControls);

void MouseControls::Reflect(wt::TypeBuilder<MouseControls>& t) { t.Field("toggle_Fire", &MouseControls::toggle_Fire); }

void MouseControls::Update() {
    if (wt::Input::cursorLocked() && wt::Input::GetKeyDown(wt::Key::Escape)) {
        wt::Input::SetCursorLocked(false);
        Release();
        // Leaving here keeps a click in the same frame from locking the cursor again.
        return;
    }
    if (wt::Input::GetMouseButtonDown(wt::MouseButton::Left)) {
        if (!wt::Input::cursorLocked()) wt::Input::SetCursorLocked(true);
        Hold();
    }
    if (holding_ && !wt::Input::GetMouseButton(wt::MouseButton::Left)) Release();
}

void MouseControls::Hold() {
    if (holding_ || !toggle_Fire || !toggle_Fire->IsInteractable()) return;
    holding_ = true;
    wasOn_ = toggle_Fire->isOn;
    if (!wasOn_) toggle_Fire->SetIsOn(true);
}

void MouseControls::Release() {
    if (!holding_) return;
    holding_ = false;
    if (toggle_Fire && toggle_Fire->isOn != wasOn_) toggle_Fire->SetIsOn(wasOn_);
}

}  // namespace washtown
