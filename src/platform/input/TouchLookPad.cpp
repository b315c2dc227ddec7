/*
 * Shows the look pad with this component's sensitivity when enabled and hides it when disabled.
 * The sensitivity is copied once, so a value set on the touch controls afterwards lasts until the
 * next enable.
 */
#include "platform/input/TouchLookPad.h"

#include "platform/engine/Reflection.h"
#include "platform/input/InputSystem.h"

namespace wt {

WT_REGISTER_COMPONENT(TouchLookPad);

void TouchLookPad::Reflect(TypeBuilder<TouchLookPad>& t) {
    t.Field("touchSensitivity", &TouchLookPad::touchSensitivity);
}

void TouchLookPad::OnEnable() {
    TouchControls& touch = InputSystem::Of(gameObject().world()).touch;
    touch.touchSensitivity = touchSensitivity;
    touch.lookPadShown = true;
}

void TouchLookPad::OnDisable() { InputSystem::Of(gameObject().world()).touch.lookPadShown = false; }

}  // namespace wt
