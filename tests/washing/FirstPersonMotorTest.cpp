/*
 * Drives the first-person body with simulated input and checks what it does after a number of
 * physics steps. The fixture puts a capsule body with a child head on a floor and lets it settle.
 * The tests then write key, gamepad or touch state into the world's input system, step the scene,
 * and read the result from the transforms: the head's local height for crouching, the body's world
 * height for jumping.
 */
#include <algorithm>

#include "platform/input/InputSystem.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsScene.h"
#include "washing/Easy_FPS_Input.h"
#include "washing/FirstPersonMotor.h"

namespace washtown::testing {
namespace {

// The washing body on a floor whose top is at y = 0, its head 1.8 m up.
class WashingBody : public PhysicsScene {
protected:
    WashingBody() {
        Box("floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
        // The components are added and wired while the lifecycle is suspended, so the motor has
        // its head before ResumeLifecycle is reached.
        world.SuspendLifecycle();
        body.transform().SetPosition({0.0f, 0.02f, 0.0f});
        wt::CharacterController& capsule = body.AddComponent<wt::CharacterController>();
        capsule.SetHeight(1.8f);
        capsule.SetRadius(0.35f);
        // Half the height of 1.8 puts the capsule's lower end at the body's origin, so
        // position().y reads as the height of the feet.
        capsule.SetCenter({0.0f, 0.9f, 0.0f});
        body.AddComponent<Easy_FPS_Input>();
        head.transform().localPosition = {0.0f, 1.8f, 0.0f};
        body.AddComponent<FirstPersonMotor>().head = &head;
        world.ResumeLifecycle();
        Steps(10);
    }
    float HeadHeight() const { return head.transform().localPosition.y; }

    wt::InputSystem& input = wt::InputSystem::Of(world);
    // The body must stay declared before the head, since members are initialised in declaration
    // order and the head is parented to the body's transform.
    wt::GameObject& body = world.CreateObject("FPS Body");
    wt::GameObject& head = world.CreateObject("Head", &body.transform());
};

// Crouching brings the eye down to low surfaces (wheels, a patio) and back up.
TEST_F(WashingBody, CrouchLowersTheHeadWhileHeldFromKeyPadOrScreen) {
    struct Source {
        const char* name;
        void (*hold)(wt::InputSystem&, bool);
    };
    const Source sources[] = {
        {"C key", [](wt::InputSystem& in, bool down) { in.state.SetKey(wt::Key::C, down); }},
        {"left shoulder", [](wt::InputSystem& in, bool down) { in.state.SetGamepadButton(wt::GamepadButton::LeftShoulder, down); }},
        {"screen button", [](wt::InputSystem& in, bool down) { in.touch.SetButton("Crouch", down); }},
    };
    input.touch.AddButton("Crouch", {0.8f, 0.3f}, {0.9f, 0.4f});
    for (const Source& source : sources) {
        SCOPED_TRACE(source.name);
        source.hold(input, true);
        Steps(60);
        EXPECT_NEAR(HeadHeight(), 1.1f, 1e-4f);
        // Each source is let go and the head is back up before the next one is tried, so no source
        // can pass on another's hold.
        source.hold(input, false);
        Steps(60);
        EXPECT_NEAR(HeadHeight(), 1.8f, 1e-4f);
    }
}

TEST_F(WashingBody, JumpLeavesTheGroundAndLandsAgain) {
    const float standing = body.transform().position().y;
    input.state.SetKey(wt::Key::Space, true);
    Steps(1);
    input.state.SetKey(wt::Key::Space, false);
    float highest = standing;
    // The peak lies somewhere inside the arc, so the height is sampled after each step. The last
    // position then serves the landing check.
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        highest = std::max(highest, body.transform().position().y);
    }
    EXPECT_GT(highest, standing + 0.5f);
    EXPECT_NEAR(body.transform().position().y, standing, 0.05f) << "back on the floor";
}

}  // namespace
}  // namespace washtown::testing
