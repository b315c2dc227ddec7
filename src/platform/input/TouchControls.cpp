/*
 * Turns finger events into a joystick deflection, look motion and button edges. TouchDown records
 * which part a finger claimed, TouchMove feeds that part, and TouchUp applies the last movement
 * before letting go. Look motion and edges pile up until ClearEdges, while held buttons and the
 * joystick persist across frames.
 */
#include "platform/input/TouchControls.h"

#include <algorithm>

namespace wt {

void TouchControls::ClearEdges() {
    look_ = glm::vec2(0.0f);
    for (ScreenButton& button : buttons_) button.down = button.up = false;
}

// Only a change raises an edge, so repeating a press adds no second down. A press and release
// within one frame leave both down and up set with held false.
void TouchControls::Press(ScreenButton& button, bool held) {
    if (button.held == held) return;
    button.held = held;
    (held ? button.down : button.up) = true;
}

TouchControls::Finger* TouchControls::FindFinger(long long id) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
    return it == fingers_.end() ? nullptr : &*it;
}

std::optional<glm::vec2> TouchControls::JoystickOrigin() const {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.part == Part::Joystick; });
    if (it == fingers_.end()) return std::nullopt;
    return it->origin;
}

void TouchControls::TouchDown(long long finger, glm::vec2 position) {
    if (FindFinger(finger)) return;
    // Buttons are tried before the joystick and look pad; where two visible ones overlap, the one
    // added first wins. The rectangle's edges count as inside.
    for (ScreenButton& button : buttons_) {
        const bool inside = glm::all(glm::greaterThanEqual(position, button.min)) &&
                            glm::all(glm::lessThanEqual(position, button.max));
        if (button.visible && inside) {
            Press(button, true);
            fingers_.push_back({finger, Part::Button, position, position, button.name});
            return;
        }
    }
    const Part part = position.x < joystickArea ? Part::Joystick : Part::LookPad;
    // A touch on a hidden part is not recorded, so its later moves and lift are ignored.
    if (!(part == Part::Joystick ? joystickShown : lookPadShown)) return;
    fingers_.push_back({finger, part, position, position, {}});
}

void TouchControls::TouchMove(long long finger, glm::vec2 position) {
    Finger* f = FindFinger(finger);
    if (!f) return;
    if (f->part == Part::Joystick) {
        // With a radius of 0.08, a drag of 0.04 to the right gives (0.5, 0). A drag of 0.16 has
        // length 2 and is scaled back to (1, 0), keeping its direction.
        const glm::vec2 offset = (position - f->origin) / joystickRadius;
        const float length = glm::length(offset);
        joystick_ = length > 1.0f ? offset / length : offset;
    } else if (f->part == Part::LookPad) {
        look_ += position - f->last;
    }
    f->last = position;
}

void TouchControls::TouchUp(long long finger, glm::vec2 position) {
    TouchMove(finger, position);
    Finger* f = FindFinger(finger);
    if (!f) return;
    // Has to follow TouchMove, which has just set the joystick from the lift position.
    if (f->part == Part::Joystick) joystick_ = glm::vec2(0.0f);
    if (f->part == Part::Button)
        if (ScreenButton* button = FindButton(f->button)) Press(*button, false);
    fingers_.erase(fingers_.begin() + (f - fingers_.data()));
}

// Each finger lifts at its last position, so no look motion is added, and each TouchUp erases one
// finger, which ends the loop.
void TouchControls::ReleaseAll() {
    while (!fingers_.empty()) TouchUp(fingers_.back().id, fingers_.back().last);
    joystick_ = glm::vec2(0.0f);
}

// An existing name gets the new rectangle but keeps its held state and visibility. The returned
// reference holds only until another button is added, as the vector may move.
ScreenButton& TouchControls::AddButton(std::string name, glm::vec2 min, glm::vec2 max) {
    if (ScreenButton* existing = FindButton(name)) {
        existing->min = min;
        existing->max = max;
        return *existing;
    }
    buttons_.push_back({std::move(name), min, max});
    return buttons_.back();
}

ScreenButton* TouchControls::FindButton(const std::string& name) {
    auto it = std::find_if(buttons_.begin(), buttons_.end(), [&](const ScreenButton& b) { return b.name == name; });
    return it == buttons_.end() ? nullptr : &*it;
}

const ScreenButton* TouchControls::FindButton(const std::string& name) const {
    return const_cast<TouchControls*>(this)->FindButton(name);
}

void TouchControls::SetButton(const std::string& name, bool held) {
    if (ScreenButton* button = FindButton(name)) Press(*button, held);
}

}  // namespace wt
