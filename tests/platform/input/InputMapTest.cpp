/*
 * Feeds keys, mouse, gamepad and touch state into an input system and checks what the named axes
 * and buttons report. Tests of plain mapping set the state and read it back at once, with no frame
 * in between. Tests of press and release edges change the state between frames and read it from a
 * component's Update, because edges and motion last for one frame. Calls on the static wt::Input
 * go to the current world's system, while calls on `input` go straight to the fixture's own.
 */
#include <array>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "support/HeadlessWorld.h"

namespace {

using washtown::testing::HeadlessWorld;
using wt::GamepadAxis;
using wt::GamepadButton;
using wt::Key;
using wt::MouseButton;

// One row of the axis table: `apply` puts a system into a state, and `axis` must then read
// `expected`. `source` just labels a failure.
struct AxisCase {
    const char* source;
    std::function<void(wt::InputSystem&)> apply;
    const char* axis;
    float expected;
};

class InputMapTest : public HeadlessWorld {
protected:
    wt::InputSystem& input = wt::InputSystem::Of(world);
};

TEST_F(InputMapTest, EveryDeviceFeedsTheNamedAxes) {
    // The rows also pin the scale of each source: mouse motion and wheel count a tenth (30 gives
    // 3.0, 2 gives 0.2), the right stick counts half, and the look pad counts 40 times (0.05 gives
    // 2.0). A stick at 0.1 falls in the dead zone and reads zero, and a name that is not mapped
    // reads zero too.
    const AxisCase cases[] = {
        {"D key", [](auto& in) { in.state.SetKey(Key::D, true); }, "Horizontal", 1.0f},
        {"Left arrow", [](auto& in) { in.state.SetKey(Key::LeftArrow, true); }, "Horizontal", -1.0f},
        {"W key", [](auto& in) { in.state.SetKey(Key::W, true); }, "Vertical", 1.0f},
        {"S key", [](auto& in) { in.state.SetKey(Key::S, true); }, "Vertical", -1.0f},
        {"A and D cancel", [](auto& in) { in.state.SetKey(Key::A, true); in.state.SetKey(Key::D, true); }, "Horizontal", 0.0f},
        {"left stick x", [](auto& in) { in.state.SetGamepadAxis(GamepadAxis::LeftX, 0.6f); }, "Horizontal", 0.6f},
        {"left stick y", [](auto& in) { in.state.SetGamepadAxis(GamepadAxis::LeftY, -0.8f); }, "Vertical", -0.8f},
        {"stick inside dead zone", [](auto& in) { in.state.SetGamepadAxis(GamepadAxis::LeftX, 0.1f); }, "Horizontal", 0.0f},
        {"touch joystick", [](auto& in) { in.touch.SetJoystick({-0.5f, 0.25f}); }, "Horizontal", -0.5f},
        {"touch joystick y", [](auto& in) { in.touch.SetJoystick({-0.5f, 0.25f}); }, "Vertical", 0.25f},
        {"mouse motion", [](auto& in) { in.state.AddMouseMotion({30.0f, -10.0f}); }, "Mouse X", 3.0f},
        {"mouse motion y", [](auto& in) { in.state.AddMouseMotion({30.0f, -10.0f}); }, "Mouse Y", -1.0f},
        {"right stick", [](auto& in) { in.state.SetGamepadAxis(GamepadAxis::RightX, 1.0f); }, "Mouse X", 0.5f},
        {"look pad", [](auto& in) { in.touch.AddLook({0.05f, 0.0f}); }, "Mouse X", 2.0f},
        {"wheel", [](auto& in) { in.state.AddScroll(2.0f); }, "Mouse ScrollWheel", 0.2f},
        {"left mouse", [](auto& in) { in.state.SetMouseButton(MouseButton::Left, true); }, "Fire1", 1.0f},
        {"left control", [](auto& in) { in.state.SetKey(Key::LeftControl, true); }, "Fire1", 1.0f},
        {"right trigger half way", [](auto& in) { in.state.SetGamepadAxis(GamepadAxis::RightTrigger, 0.3f); }, "Fire1", 0.3f},
        {"right mouse", [](auto& in) { in.state.SetMouseButton(MouseButton::Right, true); }, "Fire2", 1.0f},
        {"left trigger", [](auto& in) { in.state.SetGamepadAxis(GamepadAxis::LeftTrigger, 1.0f); }, "Fire2", 1.0f},
        {"unknown axis", [](auto& in) { in.state.SetKey(Key::D, true); }, "Sideways", 0.0f},
    };
    for (const AxisCase& c : cases) {
        // Each row gets its own system, so a key held by one row cannot leak into the next. No
        // frame has run, so the smoothed and the raw value must both be at their target already.
        wt::InputSystem fresh;
        c.apply(fresh);
        EXPECT_FLOAT_EQ(fresh.GetAxis(c.axis), c.expected) << c.source << " -> " << c.axis;
        EXPECT_FLOAT_EQ(fresh.GetAxisRaw(c.axis), c.expected) << c.source << " -> " << c.axis;
    }
}

TEST_F(InputMapTest, AStrongerSourceWinsOverAWeakerOne) {
    input.state.SetGamepadAxis(GamepadAxis::LeftX, 0.3f);
    // The sources are not added up, which would give -0.7: the one farther from zero decides.
    input.state.SetKey(Key::A, true);
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), -1.0f);
}

TEST_F(InputMapTest, LookPadSensitivityScalesTheLookAxes) {
    wt::Input::SetTouchSensitivity(0.5f);
    input.touch.AddLook({0.0f, 0.1f});
    // 0.1 of look times 40 times the sensitivity of 0.5 makes 2.0.
    EXPECT_FLOAT_EQ(wt::Input::GetAxis("Mouse Y"), 2.0f);
}

// Reads input where game code does: in Update, during the frame.
class InputProbe : public wt::Component {
public:
    std::function<void()> read;

protected:
    void Update() override {
        if (read) read();
    }
};

class InputFrameTest : public InputMapTest {
protected:
    // Runs one frame and returns what `read` saw during it.
    template <class F>
    auto During(F read) {
        // Takes the type `read` returns, so one helper serves arrays of bools and vectors alike.
        // If the probe's Update did not run, the caller would get zeros or false.
        decltype(read()) seen{};
        probe.read = [&] { seen = read(); };
        Frames(1);
        // The lambda refers to `seen` and `read`, which end with this call, so it must not stay
        // behind for a later frame to run.
        probe.read = nullptr;
        return seen;
    }
    InputProbe& probe = world.CreateObject("Probe").AddComponent<InputProbe>();
};

TEST_F(InputFrameTest, KeysReadDownOnlyInTheFrameTheyWentDown) {
    auto read = [] {
        return std::array<bool, 4>{wt::Input::GetKey(Key::Space), wt::Input::GetKeyDown(Key::Space),
                                   wt::Input::GetButtonDown("Jump"), wt::Input::GetKeyUp(Key::Space)};
    };
    // Set between frames, so the next frame is the one that sees the key go down. The frame after
    // still reads it as held, but without the edge.
    input.state.SetKey(Key::Space, true);
    EXPECT_EQ(During(read), (std::array<bool, 4>{true, true, true, false}));
    EXPECT_EQ(During(read), (std::array<bool, 4>{true, false, false, false}));
    input.state.SetKey(Key::Space, false);
    EXPECT_EQ(During(read), (std::array<bool, 4>{false, false, false, true}));
    EXPECT_EQ(During(read), (std::array<bool, 4>{false, false, false, false}));
}

TEST_F(InputFrameTest, ATapWithinOneFrameStillReadsAsDown) {
    input.state.SetMouseButton(MouseButton::Left, true);
    // The button is up again before the frame starts. The press is remembered as an edge, so down
    // reads true while held reads false.
    input.state.SetMouseButton(MouseButton::Left, false);
    auto read = [] {
        return std::array<bool, 3>{wt::Input::GetMouseButtonDown(MouseButton::Left),
                                   wt::Input::GetMouseButton(MouseButton::Left), wt::Input::GetButtonDown("Fire1")};
    };
    EXPECT_EQ(During(read), (std::array<bool, 3>{true, false, true}));
}

TEST_F(InputFrameTest, ATriggerPulledPastHalfWayGoesDownOnce) {
    auto read = [] {
        return std::array<bool, 3>{wt::Input::GetButton("Fire1"), wt::Input::GetButtonDown("Fire1"),
                                   wt::Input::GetButtonUp("Fire1")};
    };
    // The trigger is an analogue axis, yet Fire1 has to give the same held, down and up answers
    // for it as for a key. Staying at 0.9 in the second frame must not raise the down edge again.
    input.state.SetGamepadAxis(GamepadAxis::RightTrigger, 0.9f);
    EXPECT_EQ(During(read), (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(During(read), (std::array<bool, 3>{true, false, false}));
    input.state.SetGamepadAxis(GamepadAxis::RightTrigger, 0.0f);
    EXPECT_EQ(During(read), (std::array<bool, 3>{false, false, true}));
}

TEST_F(InputFrameTest, MotionAndWheelLastOneFrame) {
    input.state.AddMouseMotion({10.0f, 0.0f});
    input.state.AddScroll(1.0f);
    auto read = [] { return glm::vec2(wt::Input::GetAxis("Mouse X"), wt::Input::GetAxis("Mouse ScrollWheel")); };
    EXPECT_EQ(During(read), glm::vec2(1.0f, 0.1f));
    // Nothing moved since the last frame, so both are back at zero, unlike a held key or stick.
    EXPECT_EQ(During(read), glm::vec2(0.0f));
}

TEST_F(InputMapTest, NoInputSystemReadsAsReleased) {
    wt::World other;  // becomes current without any input system
    EXPECT_FALSE(wt::Input::GetKey(Key::A));
    EXPECT_FLOAT_EQ(wt::Input::GetAxis("Horizontal"), 0.0f);
}

TEST(TouchControls, FingersClaimJoystickLookPadOrButton) {
    // Used without an input system or frames, so the button's down and up edges are not cleared
    // between the steps. Each finger keeps what it claimed at touch-down until it lifts, wherever
    // it moves.
    wt::TouchControls touch;
    touch.AddButton("Fire1", {0.85f, 0.1f}, {0.95f, 0.3f});
    touch.TouchDown(1, {0.2f, 0.3f});            // left: joystick
    touch.TouchMove(1, {0.2f + 0.04f, 0.3f});    // half the radius to the right
    EXPECT_FLOAT_EQ(touch.joystick().x, 0.5f);
    touch.TouchMove(1, {0.2f, 0.3f + 0.5f});     // far beyond the radius: clamped to full
    EXPECT_NEAR(glm::length(touch.joystick()), 1.0f, 1e-5f);

    touch.TouchDown(2, {0.6f, 0.5f});            // right: look pad
    touch.TouchMove(2, {0.65f, 0.5f});
    EXPECT_NEAR(touch.look().x, 0.05f, 1e-6f);

    // This spot is on the right side, where finger 2 got the look pad, so the button's rectangle
    // has to be tested before the side.
    touch.TouchDown(3, {0.9f, 0.2f});            // on the button
    EXPECT_TRUE(touch.FindButton("Fire1")->held);
    EXPECT_TRUE(touch.FindButton("Fire1")->down);
    touch.TouchMove(3, {0.5f, 0.5f});            // a button finger does not look
    EXPECT_NEAR(touch.look().x, 0.05f, 1e-6f);

    touch.TouchUp(1, {0.2f, 0.8f});
    // Finger 3 lifts far outside the button's rectangle and must still release it, as the claim
    // goes by finger id and not by place.
    touch.TouchUp(3, {0.5f, 0.5f});
    EXPECT_EQ(touch.joystick(), glm::vec2(0.0f));
    EXPECT_FALSE(touch.FindButton("Fire1")->held);
    EXPECT_TRUE(touch.FindButton("Fire1")->up);
}

TEST_F(InputMapTest, OnScreenButtonsAreNamedButtons) {
    input.touch.AddButton("Fire1", {0.8f, 0.0f}, {1.0f, 0.2f});
    input.touch.AddButton("Crouch", {0.6f, 0.0f}, {0.7f, 0.2f});
    // The two buttons are pressed by different ways, one by a finger inside its rectangle and one
    // by name. Both read as held through the same lookup, and a pressed button also drives the
    // axis of its name to 1.
    input.touch.TouchDown(7, {0.65f, 0.1f});
    input.touch.SetButton("Fire1", true);
    EXPECT_TRUE(input.GetButton("Crouch"));
    EXPECT_TRUE(input.GetButtonDown("Crouch"));
    EXPECT_TRUE(input.GetButton("Fire1"));
    EXPECT_FLOAT_EQ(input.GetAxis("Fire1"), 1.0f);
}

TEST_F(InputMapTest, CursorLockIsKeptWithoutABackend) {
    wt::Input::SetCursorLocked(true);
    EXPECT_TRUE(wt::Input::cursorLocked());
    wt::Input::SetCursorLocked(false);
    EXPECT_FALSE(wt::Input::cursorLocked());
}

}  // namespace
