#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace wt {

// An on-screen button: a rectangle in normalised screen space (0..1, origin
// bottom left). Only its state lives here; the UI toolkit draws it.
struct ScreenButton {
    std::string name;
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    bool visible = true;
    bool held = false;
    bool down = false;  // went down this frame
    bool up = false;    // went up this frame
};

// The touch-controls layer: a joystick on the left of the screen, a look pad
// on the rest, and named buttons on top of both. Fingers are claimed by the
// part they first touch and keep it until they lift.
class TouchControls {
public:
    void ClearEdges();

    // Positions in normalised screen space; `finger` is the device's id.
    void TouchDown(long long finger, glm::vec2 position);
    void TouchMove(long long finger, glm::vec2 position);
    void TouchUp(long long finger, glm::vec2 position);
    void ReleaseAll();

    // In [-1, 1] per axis, y up; (0, 0) when untouched.
    glm::vec2 joystick() const { return joystick_; }
    // Where the thumb holding the joystick came down; none while no thumb holds it.
    std::optional<glm::vec2> JoystickOrigin() const;
    // Set directly by bots; a finger on the joystick overrides it.
    void SetJoystick(glm::vec2 value) { joystick_ = glm::clamp(value, glm::vec2(-1.0f), glm::vec2(1.0f)); }
    // Look-pad motion this frame in normalised screen units, times touchSensitivity.
    glm::vec2 look() const { return look_ * touchSensitivity; }
    void AddLook(glm::vec2 delta) { look_ += delta; }
    float touchSensitivity = 1.0f;

    // Screen fraction a finger may move from the joystick's centre for full deflection.
    float joystickRadius = 0.08f;
    // The part of the screen width, from the left, where a touch starts the joystick.
    float joystickArea = 0.4f;
    // A hidden joystick or look pad ignores new touches (the controls are put away).
    bool joystickShown = true;
    bool lookPadShown = true;

    ScreenButton& AddButton(std::string name, glm::vec2 min, glm::vec2 max);
    ScreenButton* FindButton(const std::string& name);
    const ScreenButton* FindButton(const std::string& name) const;
    // Presses or releases a button as a tap would (bots, keyboard shortcuts).
    void SetButton(const std::string& name, bool held);

private:
    enum class Part { Joystick, LookPad, Button };
    struct Finger {
        long long id;
        Part part;
        glm::vec2 origin;
        glm::vec2 last;
        std::string button;
    };
    Finger* FindFinger(long long id);
    static void Press(ScreenButton& button, bool held);

    std::vector<Finger> fingers_;
    std::vector<ScreenButton> buttons_;
    glm::vec2 joystick_{0.0f};
    glm::vec2 look_{0.0f};
};

}  // namespace wt
