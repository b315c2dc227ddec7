#pragma once
#include <array>
#include <bitset>

#include <glm/glm.hpp>

#include "platform/input/Key.h"

namespace wt {

// Held buttons plus what changed this frame. Backends and bots write to it;
// the input system clears the edges as each frame ends.
class InputState {
public:
    void ClearEdges();

    void SetKey(Key key, bool down);
    bool KeyHeld(Key key) const { return keys_.held[Index(key)]; }
    bool KeyDown(Key key) const { return keys_.down[Index(key)]; }
    bool KeyUp(Key key) const { return keys_.up[Index(key)]; }

    void SetMouseButton(MouseButton button, bool down);
    bool MouseHeld(MouseButton button) const { return mouse_.held[Index(button)]; }
    bool MouseDown(MouseButton button) const { return mouse_.down[Index(button)]; }
    bool MouseUp(MouseButton button) const { return mouse_.up[Index(button)]; }

    // Pointer position in window pixels, origin bottom left (y up): the
    // mouse's, or the primary finger's while one is down.
    void MovePointer(glm::vec2 position) { pointer_ = position; }
    glm::vec2 pointer() const { return pointer_; }
    // The primary finger (the first one down that no UI widget took), which
    // stands in for the mouse's left button where the game means "pointer".
    void SetPrimaryFinger(bool down) { primaryFinger_ = down; }
    bool PrimaryPointerHeld() const { return primaryFinger_ || MouseHeld(MouseButton::Left); }
    // Relative motion in pixels, y up; summed over the frame.
    void AddMouseMotion(glm::vec2 delta) { mouseMotion_ += delta; }
    glm::vec2 mouseMotion() const { return mouseMotion_; }
    // Wheel notches, positive away from the user; summed over the frame.
    void AddScroll(float notches) { scroll_ += notches; }
    float scroll() const { return scroll_; }

    // Sticks in [-1, 1] with y up; triggers in [0, 1].
    void SetGamepadAxis(GamepadAxis axis, float value) { pad_[Index(axis)] = value; }
    float GamepadAxisValue(GamepadAxis axis) const { return pad_[Index(axis)]; }
    void SetGamepadButton(GamepadButton button, bool down);
    bool GamepadHeld(GamepadButton button) const { return padButtons_.held[Index(button)]; }
    bool GamepadDown(GamepadButton button) const { return padButtons_.down[Index(button)]; }

    // Releases everything (focus lost: no key stays stuck).
    void ReleaseAll();

private:
    template <std::size_t N>
    struct Buttons {
        std::bitset<N> held, down, up;
        void Set(std::size_t i, bool pressed);
        void ClearEdges() { down.reset(); up.reset(); }
    };
    template <class E>
    static std::size_t Index(E value) { return static_cast<std::size_t>(value); }

    Buttons<kKeyCount> keys_;
    Buttons<static_cast<std::size_t>(MouseButton::Count)> mouse_;
    Buttons<static_cast<std::size_t>(GamepadButton::Count)> padButtons_;
    std::array<float, static_cast<std::size_t>(GamepadAxis::Count)> pad_{};
    glm::vec2 pointer_{0.0f};
    bool primaryFinger_ = false;
    glm::vec2 mouseMotion_{0.0f};
    float scroll_ = 0.0f;
};

}  // namespace wt
