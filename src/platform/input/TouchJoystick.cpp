/*
 * Copies a scene joystick's settings into its world's touch controls when enabled, and hides the
 * joystick when disabled. The settings are read only at that moment, so later changes wait for the
 * next enable.
 */
#include "platform/input/TouchJoystick.h"

#include "platform/engine/Reflection.h"
#include "platform/input/InputSystem.h"

namespace wt {

WT_REGISTER_COMPONENT(TouchJoystick);

void TouchJoystick::Reflect(TypeBuilder<TouchJoystick>& t) {
    t.Field("radius", &TouchJoystick::radius).Field("area", &TouchJoystick::area);
}

void TouchJoystick::OnEnable() {
    TouchControls& touch = InputSystem::Of(gameObject().world()).touch;
    touch.joystickRadius = radius;
    touch.joystickArea = area;
    touch.joystickShown = true;
}

void TouchJoystick::OnDisable() {
    TouchControls& touch = InputSystem::Of(gameObject().world()).touch;
    touch.joystickShown = false;
    // Centres the stick, so a deflection does not outlast the joystick.
    touch.SetJoystick(glm::vec2(0.0f));
}

}  // namespace wt
