/*
 * Adds a scene's button to its world's touch controls when enabled, and releases and hides it
 * there when disabled. The entry itself stays and is found again by name.
 */
#include "platform/input/TouchButton.h"

#include "platform/engine/Reflection.h"
#include "platform/input/InputSystem.h"

namespace wt {

WT_REGISTER_COMPONENT(TouchButton);

void TouchButton::Reflect(TypeBuilder<TouchButton>& t) {
    t.Field("buttonName", &TouchButton::buttonName).Field("min", &TouchButton::min).Field("max", &TouchButton::max);
}

void TouchButton::OnEnable() {
    InputSystem::Of(gameObject().world()).touch.AddButton(ButtonName(), min, max).visible = true;
}

void TouchButton::OnDisable() {
    TouchControls& touch = InputSystem::Of(gameObject().world()).touch;
    // Released before it is hidden, so a button still under a finger raises its up edge.
    touch.SetButton(ButtonName(), false);
    if (ScreenButton* button = touch.FindButton(ButtonName())) button->visible = false;
}

}  // namespace wt
