#pragma once
#include <string_view>

#include "platform/input/InputState.h"
#include "platform/input/TouchControls.h"

namespace wt {

// The table from devices to the game's named axes and buttons. Keyboard and
// mouse, a controller and the touch controls all feed the same names:
//   "Horizontal"  A/D, Left/Right arrows, left stick x, on-screen joystick x
//   "Vertical"    S/W, Down/Up arrows, left stick y, on-screen joystick y
//   "Mouse X/Y"   mouse motion, right stick, look pad (y up)
//   "Mouse ScrollWheel"  wheel notches
//   "Fire1"       left mouse, left Ctrl, right trigger, right shoulder, button "Fire1"
//   "Fire2"       right mouse, left Alt, left trigger, left shoulder, button "Fire2"
//   "Jump"        Space, controller south button, button "Jump"
//   "Submit"      Return, Space, controller south button
//   "Cancel"      Escape, Backspace, controller east button
//   "Pause"       Escape, controller start button
//   "ChangeWeapon"  Up arrow, Tab, controller d-pad up, button "ChangeWeapon"
//   "Crouch"      C, controller left shoulder, button "Crouch"
//   "Accelerate"  right trigger, on-screen pedal "Accelerate" (an axis 0..1)
//   "Brake"       left trigger, on-screen pedal "Brake" (an axis 0..1)
// Any other name is an on-screen button of that name.
namespace InputMap {

inline constexpr float kStickDeadZone = 0.19f;
inline constexpr float kMouseAxisPerPixel = 0.1f;     // a pixel of motion reads as 0.1
inline constexpr float kStickLookPerFrame = 0.5f;     // full right stick turns like 5 pixels a frame
inline constexpr float kLookPadAxisPerScreen = 40.0f; // a swipe across the screen reads as 40
inline constexpr float kScrollPerNotch = 0.1f;
inline constexpr float kTriggerPressed = 0.5f;

// The axis value now; unknown names read 0.
float Axis(std::string_view name, const InputState& state, const TouchControls& touch);
bool ButtonHeld(std::string_view name, const InputState& state, const TouchControls& touch);
// True when a source of the button went down since the last frame began.
bool ButtonWentDown(std::string_view name, const InputState& state, const TouchControls& touch);

}  // namespace InputMap
}  // namespace wt
