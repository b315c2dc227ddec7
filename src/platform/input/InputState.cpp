/*
 * Keeps held buttons across frames while edges, motion and scroll collect until ClearEdges. Button
 * changes all pass through Buttons::Set, so a press and release within one frame leaves both edges
 * set and held false.
 */
#include "platform/input/InputState.h"

namespace wt {

template <std::size_t N>
void InputState::Buttons<N>::Set(std::size_t i, bool pressed) {
    if (held[i] == pressed) return;  // key repeat and duplicate events change nothing
    held[i] = pressed;
    (pressed ? down : up)[i] = true;
}

void InputState::ClearEdges() {
    keys_.ClearEdges();
    mouse_.ClearEdges();
    padButtons_.ClearEdges();
    mouseMotion_ = glm::vec2(0.0f);
    scroll_ = 0.0f;
}

void InputState::SetKey(Key key, bool down) { keys_.Set(Index(key), down); }
void InputState::SetMouseButton(MouseButton button, bool down) { mouse_.Set(Index(button), down); }
void InputState::SetGamepadButton(GamepadButton button, bool down) { padButtons_.Set(Index(button), down); }

// Releasing through Set raises the up edge of whatever was held, so readers still see the release.
// The pointer position stays.
void InputState::ReleaseAll() {
    for (std::size_t i = 0; i < kKeyCount; ++i) keys_.Set(i, false);
    for (std::size_t i = 0; i < mouse_.held.size(); ++i) mouse_.Set(i, false);
    for (std::size_t i = 0; i < padButtons_.held.size(); ++i) padButtons_.Set(i, false);
    pad_.fill(0.0f);
    primaryFinger_ = false;
}

}  // namespace wt
