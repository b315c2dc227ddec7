/*
 * Drags a pointer to the left over a turntable and checks that its rigid body starts to spin. Each
 * case takes a fresh object and presses a different device, mouse button or finger, while the
 * pointer moves through the same shared input state.
 */
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/HeadlessWorld.h"
#include "washing/Rotation.h"

namespace washtown::testing {
namespace {

class Spin : public HeadlessWorld {
protected:
    wt::InputSystem& input = wt::InputSystem::Of(world);
};

// A drag spins a turntable object the same whether a mouse or a finger drags it.
TEST_F(Spin, FollowsThePrimaryPointerOfEitherKind) {
    const struct {
        const char* pointer;
        void (*hold)(wt::InputState&, bool);
    } cases[] = {
        {"mouse", [](wt::InputState& s, bool down) { s.SetMouseButton(wt::MouseButton::Left, down); }},
        {"first finger", [](wt::InputState& s, bool down) { s.SetPrimaryFinger(down); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointer);
        wt::GameObject& object = world.CreateObject("Turntable");
        object.AddComponent<wt::BoxCollider>();
        auto& body = object.AddComponent<wt::Rigidbody>();
        body.SetUseGravity(false);
        object.AddComponent<Rotation>();
        // The pointer is put in place before the press, so this jump is not part of the drag.
        input.state.MovePointer({400.0f, 300.0f});
        c.hold(input.state, true);
        Frames(2);
        for (int i = 0; i < 5; ++i) {
            // Moves 20 pixels per frame, from 400 down to 300 over the five frames.
            input.state.MovePointer({400.0f - 20.0f * static_cast<float>(i + 1), 300.0f});  // drag to the left
            Frames(1);
        }
        EXPECT_GT(body.angularVelocity().y, 0.01f);
        // Let go before the next case, which would otherwise begin with this pointer still held.
        c.hold(input.state, false);
        world.Destroy(object);
        Frames(1);
    }
}

}  // namespace
}  // namespace washtown::testing
