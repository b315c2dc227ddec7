/*
 * Computes named axes and buttons from the InputState and TouchControls passed in, keeping nothing
 * between calls. Axis answers the movement, look, scroll and pedal names itself, then tries the
 * button table, and last an on-screen button of that name. ButtonHeld and ButtonWentDown use the
 * same table, so one row decides which devices feed a button in all three.
 */
#include "platform/input/InputMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace wt::InputMap {
namespace {

// Count in mouse or trigger means the button has no such source. It must be tested before asking
// InputState, whose arrays end just before that index. The pad field gets no such test, so each
// row needs a real gamepad button.
struct ButtonSources {
    std::string_view name;
    std::array<Key, 2> keys;
    MouseButton mouse;
    GamepadButton pad;
    GamepadAxis trigger;
};

// Unused key slots repeat the first key.
constexpr std::array<ButtonSources, 8> kButtons{{
    {"Fire1", {Key::LeftControl, Key::LeftControl}, MouseButton::Left, GamepadButton::RightShoulder, GamepadAxis::RightTrigger},
    {"Fire2", {Key::LeftAlt, Key::LeftAlt}, MouseButton::Right, GamepadButton::LeftShoulder, GamepadAxis::LeftTrigger},
    {"Jump", {Key::Space, Key::Space}, MouseButton::Count, GamepadButton::South, GamepadAxis::Count},
    {"Submit", {Key::Return, Key::Space}, MouseButton::Count, GamepadButton::South, GamepadAxis::Count},
    {"Cancel", {Key::Escape, Key::Backspace}, MouseButton::Count, GamepadButton::East, GamepadAxis::Count},
    {"Pause", {Key::Escape, Key::Escape}, MouseButton::Count, GamepadButton::Start, GamepadAxis::Count},
    {"ChangeWeapon", {Key::UpArrow, Key::Tab}, MouseButton::Count, GamepadButton::DPadUp, GamepadAxis::Count},
    {"Crouch", {Key::C, Key::C}, MouseButton::Count, GamepadButton::LeftShoulder, GamepadAxis::Count},
}};

const ButtonSources* FindButton(std::string_view name) {
    auto it = std::find_if(kButtons.begin(), kButtons.end(), [&](const ButtonSources& b) { return b.name == name; });
    return it == kButtons.end() ? nullptr : &*it;
}

float Keys(const InputState& state, Key negative, Key altNegative, Key positive, Key altPositive) {
    const bool minus = state.KeyHeld(negative) || state.KeyHeld(altNegative);
    const bool plus = state.KeyHeld(positive) || state.KeyHeld(altPositive);
    // Opposite directions cancel and two keys for one side count once: A with D gives 1 - 1 = 0, D
    // with the right arrow gives 1.
    return static_cast<float>(plus) - static_cast<float>(minus);
}

// Values past the dead zone are not rescaled, so 0.18 reads as 0 while 0.2 stays 0.2.
float Stick(const InputState& state, GamepadAxis axis) {
    const float value = state.GamepadAxisValue(axis);
    return std::fabs(value) < kStickDeadZone ? 0.0f : value;
}

// The strongest of several sources, so a resting stick does not mask a key.
float Strongest(std::initializer_list<float> values) {
    // Size decides and the sign is kept: 0, -0.6 and 0.4 give -0.6. On a tie the earlier source
    // wins, so a key at 1 beats a stick at -1.
    float best = 0.0f;
    for (float v : values)
        if (std::fabs(v) > std::fabs(best)) best = v;
    return std::clamp(best, -1.0f, 1.0f);
}

// Reading 0 for a missing trigger keeps it below kTriggerPressed, so it can never hold its button.
float Trigger(const InputState& state, GamepadAxis trigger) {
    return trigger == GamepadAxis::Count ? 0.0f : state.GamepadAxisValue(trigger);
}

// A name without an on-screen button reads as released.
bool ScreenHeld(const TouchControls& touch, std::string_view name) {
    const ScreenButton* button = touch.FindButton(std::string(name));
    return button && button->held;
}

bool ScreenDown(const TouchControls& touch, std::string_view name) {
    const ScreenButton* button = touch.FindButton(std::string(name));
    return button && button->down;
}

}  // namespace

float Axis(std::string_view name, const InputState& state, const TouchControls& touch) {
    if (name == "Horizontal")
        return Strongest({Keys(state, Key::A, Key::LeftArrow, Key::D, Key::RightArrow), Stick(state, GamepadAxis::LeftX),
                          touch.joystick().x});
    if (name == "Vertical")
        return Strongest({Keys(state, Key::S, Key::DownArrow, Key::W, Key::UpArrow), Stick(state, GamepadAxis::LeftY),
                          touch.joystick().y});
    // Look sources add up instead of competing, and the sum is not clamped. Mouse motion of 12
    // pixels with the stick at 0.5 gives 1.2 + 0.25 = 1.45.
    if (name == "Mouse X")
        return state.mouseMotion().x * kMouseAxisPerPixel + Stick(state, GamepadAxis::RightX) * kStickLookPerFrame +
               touch.look().x * kLookPadAxisPerScreen;
    if (name == "Mouse Y")
        return state.mouseMotion().y * kMouseAxisPerPixel + Stick(state, GamepadAxis::RightY) * kStickLookPerFrame +
               touch.look().y * kLookPadAxisPerScreen;
    if (name == "Mouse ScrollWheel") return state.scroll() * kScrollPerNotch;
    // Pedals: the triggers press them as far as they go; an on-screen pedal fully.
    if (name == "Accelerate") return std::max(Trigger(state, GamepadAxis::RightTrigger), ScreenHeld(touch, name) ? 1.0f : 0.0f);
    if (name == "Brake") return std::max(Trigger(state, GamepadAxis::LeftTrigger), ScreenHeld(touch, name) ? 1.0f : 0.0f);
    if (const ButtonSources* button = FindButton(name)) {
        // A held button reads as a full 1, and that includes a trigger at 0.5 or more. Below that
        // the trigger's own value comes through: with nothing else held, a right trigger at 0.3
        // makes "Fire1" read 0.3, and at 0.5 it reads 1.
        if (ButtonHeld(name, state, touch)) return 1.0f;
        return Trigger(state, button->trigger);
    }
    return ScreenHeld(touch, name) ? 1.0f : 0.0f;
}

bool ButtonHeld(std::string_view name, const InputState& state, const TouchControls& touch) {
    const ButtonSources* button = FindButton(name);
    if (!button) return ScreenHeld(touch, name);
    return state.KeyHeld(button->keys[0]) || state.KeyHeld(button->keys[1]) ||
           (button->mouse != MouseButton::Count && state.MouseHeld(button->mouse)) ||
           state.GamepadHeld(button->pad) || Trigger(state, button->trigger) >= kTriggerPressed ||
           ScreenHeld(touch, name);
}

bool ButtonWentDown(std::string_view name, const InputState& state, const TouchControls& touch) {
    const ButtonSources* button = FindButton(name);
    if (!button) return ScreenDown(touch, name);
    // Each source brings its own edge, whatever the others are doing: pressing Tab while the up
    // arrow is held makes "ChangeWeapon" go down again.
    return state.KeyDown(button->keys[0]) || state.KeyDown(button->keys[1]) ||
           (button->mouse != MouseButton::Count && state.MouseDown(button->mouse)) ||
           state.GamepadDown(button->pad) || ScreenDown(touch, name);
}

}  // namespace wt::InputMap
