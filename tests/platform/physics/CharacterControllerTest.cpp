/*
 * Walks a character controller over boxes and checks where it ends up and whether it is grounded.
 * The fixture lets it settle on a floor, then tests feed it one Move per physics step through
 * Walk, or just let steps pass to see it rest or fall. Heights refer to the capsule's middle,
 * which is at about y = 1 when it stands on the floor.
 */
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsScene.h"

namespace washtown::testing {
namespace {

// A character standing on a wide floor whose top is at y = 0; its transform is the capsule's middle.
class Walking : public PhysicsScene {
protected:
    // Starts 0.02 above its resting height and gets ten steps to land, so tests begin with it
    // grounded.
    Walking() {
        Box("floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f});
        character.transform().SetPosition({0.0f, 1.02f, 0.0f});
        Steps(10);
    }
    // Walks at `speed` along `direction` for `seconds`, one Move per frame.
    void Walk(const glm::vec3& direction, float speed, float seconds) {
        // Adding 0.5 rounds to the nearest frame, as the float quotient may fall just short of a
        // whole number: 1 s gives 50 frames.
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
            // Normalizing keeps diagonal walks at the given speed; at 2 m/s a frame covers 0.04 m.
            // The direction must not be zero.
            mover.Move(glm::normalize(direction) * speed * kStep);
            Steps(1);
        }
    }
    // Declared before the controller that is added to it, since members are initialized in this
    // order, ahead of the constructor's body.
    wt::GameObject& character = world.CreateObject("character");
    wt::CharacterController& mover = character.AddComponent<wt::CharacterController>();
    glm::vec3 at() const { return character.transform().position(); }
};

TEST_F(Walking, WalksWhereMovedAndStandsOnTheGround) {
    EXPECT_TRUE(mover.isGrounded());
    Walk({1.0f, 0.0f, 0.0f}, 2.0f, 1.0f);
    EXPECT_NEAR(at().x, 2.0f, 0.1f);
    EXPECT_NEAR(at().y, 1.0f, 0.05f);
    EXPECT_TRUE(mover.isGrounded());
    Steps(10);
    EXPECT_NEAR(at().x, 2.0f, 0.1f) << "stops when no longer moved";
}

TEST_F(Walking, AWallStopsItAndItSlidesAlongTheWall) {
    Box("wall", {2.0f, 1.0f, 0.0f}, {0.5f, 2.0f, 40.0f});  // its face at x = 1.75
    Walk({1.0f, 0.0f, 1.0f}, 2.0f, 3.0f);
    EXPECT_LT(at().x, 1.75f - 0.45f);
    // Unhindered, 6 m of diagonal walk would give 4.24 along each axis. Passing 3 in z means the
    // wall took the sideways part and left most of the rest.
    EXPECT_GT(at().z, 3.0f);
}

TEST_F(Walking, ClimbsLowStepsButNotHighOnes) {
    struct Case {
        float stepHeight;
        bool climbs;
    };
    for (const Case& c : {Case{0.25f, true}, Case{0.6f, false}}) {
        SCOPED_TRACE(c.stepHeight);
        character.transform().SetPosition({0.0f, 1.02f, 0.0f});
        // The front face is at x = 4 - 2 = 2 and the top at the step height. A free walk of 5 m
        // ends on top, short of the far edge at x = 6.
        wt::BoxCollider& step = Box("step", {4.0f, c.stepHeight / 2.0f, 0.0f}, {4.0f, c.stepHeight, 4.0f});
        Steps(5);
        Walk({1.0f, 0.0f, 0.0f}, 2.0f, 2.5f);
        if (c.climbs) {
            EXPECT_GT(at().x, 3.0f);
            EXPECT_NEAR(at().y, 1.0f + c.stepHeight, 0.06f);
        } else {
            EXPECT_LT(at().x, 2.0f - 0.45f);
            EXPECT_NEAR(at().y, 1.0f, 0.06f);
        }
        // Each case must meet its own step alone, as the next one is built in the same place.
        world.Destroy(step.gameObject());
        Steps(1);
    }
}

TEST_F(Walking, FallsUnderGravityAndLands) {
    character.transform().SetPosition({0.0f, 6.0f, 0.0f});
    Steps(5);
    EXPECT_FALSE(mover.isGrounded());
    EXPECT_LT(at().y, 6.0f);
    Steps(100);
    EXPECT_TRUE(mover.isGrounded());
    EXPECT_NEAR(at().y, 1.0f, 0.05f);
}

TEST_F(Walking, DisabledItNeitherMovesNorCollides) {
    mover.SetEnabled(false);
    Walk({1.0f, 0.0f, 0.0f}, 2.0f, 1.0f);
    EXPECT_NEAR(at().x, 0.0f, 1e-4f);
    wt::RaycastHit hit;
    // The ray runs at y = 1 through the capsule's middle and clear of the floor, so it would hit
    // if the disabled controller still had a shape.
    ASSERT_TRUE(wt::Physics::Raycast({0.0f, 1.0f, -5.0f}, {0.0f, 0.0f, 1.0f}, hit) == false);
}

}  // namespace
}  // namespace washtown::testing
