/*
 * Every update re-anchors the base and knob from the current touch state, so nothing is carried
 * between frames.
 */
#include "platform/ui/TouchJoystickView.h"

#include "platform/engine/Reflection.h"
#include "platform/input/InputSystem.h"

namespace wt {

WT_REGISTER_COMPONENT(TouchJoystickView);

void TouchJoystickView::Reflect(TypeBuilder<TouchJoystickView>& t) {
    t.Field("base", &TouchJoystickView::base).Field("knob", &TouchJoystickView::knob).Field("restPosition", &TouchJoystickView::restPosition);
}

namespace {

// Touch space has y up, layout space y down.
void AnchorAt(RectTransform& rect, glm::vec2 screen) {
    // Both anchors meet at one point, so the position follows the parent's size; a touch height of
    // 0.26 becomes 0.74 from the top.
    rect.anchorMin = rect.anchorMax = glm::vec2(screen.x, 1.0f - screen.y);
    rect.anchoredPosition = glm::vec2(0.0f);
}

}  // namespace

void TouchJoystickView::Update() {
    const TouchControls& touch = InputSystem::Of(gameObject().world()).touch;
    const glm::vec2 centre = touch.JoystickOrigin().value_or(restPosition);
    if (base) AnchorAt(*base, centre);
    // With no touch origin, both parts are placed from `restPosition`.
    if (knob) AnchorAt(*knob, centre + touch.joystick() * touch.joystickRadius);
}

}  // namespace wt
