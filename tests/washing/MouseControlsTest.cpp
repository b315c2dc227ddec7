/*
 * Checks that a left click locks the cursor and switches the fire toggle on, and that letting go
 * or pressing Escape undoes the right part of it. The helpers change the input state and run a
 * frame after each change, so the component can react before the test looks.
 */
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "support/HeadlessWorld.h"
#include "washing/MouseControls.h"

namespace washtown::testing {
namespace {

class Mouse : public HeadlessWorld {
protected:
    Mouse() {
        toggle = &world.CreateObject("Fire toggle").AddComponent<wt::Toggle>();
        world.CreateObject("Controls").AddComponent<MouseControls>().toggle_Fire = toggle;
        Frames(1);
    }
    void Button(bool down) {
        input.state.SetMouseButton(wt::MouseButton::Left, down);
        Frames(1);
    }
    void Key(wt::Key key) {
        input.state.SetKey(key, true);
        // Press and release get a frame each. Without the first frame the key would be up again
        // before the component had a chance to see it.
        Frames(1);
        input.state.SetKey(key, false);
        Frames(1);
    }

    wt::InputSystem& input = wt::InputSystem::Of(world);
    wt::Toggle* toggle = nullptr;
};

TEST_F(Mouse, AClickLocksTheViewAndTheButtonSpraysWhileHeld) {
    Button(true);
    EXPECT_TRUE(input.cursorLocked());
    EXPECT_TRUE(toggle->isOn);
    Frames(3);
    EXPECT_TRUE(toggle->isOn) << "held";
    Button(false);
    EXPECT_FALSE(toggle->isOn);
    EXPECT_TRUE(input.cursorLocked()) << "the view stays the mouse's";

    Key(wt::Key::Escape);
    EXPECT_FALSE(input.cursorLocked());
}

// The fire key's toggle and the held button do not fight: letting go brings
// back the state from before the press.
TEST_F(Mouse, ReleasingTheButtonKeepsASprayTheToggleStarted) {
    // The spray is already on before the click, so the state to return to on release is on, not
    // off.
    toggle->SetIsOn(true);
    Button(true);
    Button(false);
    EXPECT_TRUE(toggle->isOn);
}

TEST_F(Mouse, EscapeWhileHoldingStopsTheSpray) {
    // The button is never released in this test, so it is Escape that has to end the spray.
    Button(true);
    Key(wt::Key::Escape);
    EXPECT_FALSE(input.cursorLocked());
    EXPECT_FALSE(toggle->isOn);
}

}  // namespace
}  // namespace washtown::testing
