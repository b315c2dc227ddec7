#pragma once
#include <string_view>

#include <glm/glm.hpp>

#include "platform/input/Key.h"

namespace wt {

// The current world's input as game code reads it. Everything reads as
// released when no world runs.
namespace Input {
bool GetKey(Key key);
bool GetKeyDown(Key key);  // went down this frame
bool GetKeyUp(Key key);
bool GetMouseButton(MouseButton button);
bool GetMouseButtonDown(MouseButton button);
bool GetMouseButtonUp(MouseButton button);
glm::vec2 mousePosition();  // window pixels, origin bottom left
// The primary pointer: the mouse's left button, or the first finger on the
// screen that no UI widget took; its position is mousePosition().
bool GetPointer();
// Named axes and buttons of the input map; GetAxis is not smoothed, so it
// equals GetAxisRaw.
float GetAxis(std::string_view name);
float GetAxisRaw(std::string_view name);
bool GetButton(std::string_view name);
bool GetButtonDown(std::string_view name);
bool GetButtonUp(std::string_view name);
// Locks and hides the pointer (mouse look); motion still reads on "Mouse X/Y".
void SetCursorLocked(bool locked);
bool cursorLocked();
// The look pad's touch sensitivity, set per control mode.
void SetTouchSensitivity(float sensitivity);
}  // namespace Input

}  // namespace wt
