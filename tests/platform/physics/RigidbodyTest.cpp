/*
 * Drives rigid bodies through counted simulation steps and checks the transform and velocity that
 * come back. Game code and the simulation share the transform: a step writes a moving body's pose
 * into it, and a pose set by hand is picked up by the next step. The expected numbers rest on a
 * step of 0.02 seconds.
 */
#include "platform/physics/PhysicsScene.h"

namespace washtown::testing {
namespace {

using Bodies = PhysicsScene;

TEST_F(Bodies, ADynamicBodyFallsAndRestsOnTheGroundWritingItsPoseBack) {
    Box("ground", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    wt::Rigidbody& ball = Ball("ball", {0.0f, 3.0f, 0.0f}, 0.5f);
    ball.SetUseGravity(true);
    Steps(150);
    // The ground's top lies at -0.5 + 1.0 / 2 = 0, so a ball of radius 0.5 rests with its centre
    // at 0.5.
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(ball.velocity().y, 0.0f, 0.05f);
}

TEST_F(Bodies, AKinematicHaltStopsAMovingBodyWithoutSendingItBack) {
    wt::Rigidbody& car = Ball("car", glm::vec3(0.0f));
    car.SetVelocity({5.0f, 0.0f, 0.0f});
    Steps(10);
    const float haltedAt = car.transform().position().x;
    // 5 units per second over 10 steps of 0.02 seconds is 1.0.
    ASSERT_NEAR(haltedAt, 1.0f, 0.01f);
    car.SetKinematic(true);
    Steps(1);
    EXPECT_FLOAT_EQ(car.transform().position().x, haltedAt);
    car.SetKinematic(false);
    // Tracking the lowest x catches a body that jumps back and then recovers, which the final
    // position would hide.
    float lowest = haltedAt;
    for (int i = 0; i < 20; ++i) {
        Steps(1);
        lowest = std::min(lowest, car.transform().position().x);
    }
    EXPECT_GE(lowest, haltedAt - 1e-4f);
    EXPECT_NEAR(car.velocity().x, 0.0f, 1e-4f);
    EXPECT_NEAR(car.transform().position().x, haltedAt, 1e-3f);
}

TEST_F(Bodies, TorqueChangesAngularVelocityAtOnceAndAngularDragSlowsIt) {
    wt::Rigidbody& wheel = Ball("wheel", glm::vec3(0.0f));
    wheel.SetAngularDrag(0.5f);
    Steps(1);
    wheel.AddTorque({0.0f, 4.0f, 0.0f});
    // Read before another step, so AddTorque itself has to change the velocity.
    EXPECT_FLOAT_EQ(wheel.angularVelocity().y, 4.0f);
    Steps(10);
    EXPECT_GT(wheel.angularVelocity().y, 0.0f);
    EXPECT_LT(wheel.angularVelocity().y, 4.0f);
    EXPECT_GT(glm::angle(wheel.transform().rotation()), 0.1f);
}

TEST_F(Bodies, GameCodeMovingABodyTeleportsItAndKinematicBodiesFollowTheirTransform) {
    wt::Rigidbody& ball = Ball("ball", glm::vec3(0.0f));
    ball.SetVelocity({1.0f, 0.0f, 0.0f});
    Steps(1);
    ball.transform().SetPosition({10.0f, 0.0f, 0.0f});
    Steps(1);
    // The teleport keeps the velocity: 10 + 1 * 0.02.
    EXPECT_NEAR(ball.transform().position().x, 10.02f, 1e-3f);

    wt::Rigidbody& door = Ball("door", {0.0f, 0.0f, 5.0f});
    door.SetKinematic(true);
    Steps(1);
    door.transform().SetPosition({0.0f, 0.0f, 8.0f});
    Steps(1);
    EXPECT_FLOAT_EQ(door.transform().position().z, 8.0f);
    wt::RaycastHit hit;
    ASSERT_TRUE(wt::Physics::Raycast(glm::vec3(0.0f), {0.0f, 0.0f, 1.0f}, hit));
    // The near side of a ball of radius 0.25 centred at 8.
    EXPECT_NEAR(hit.distance, 7.75f, 1e-3f);
}

TEST_F(Bodies, ATimeScaleOfZeroFreezesTheSimulation) {
    wt::Rigidbody& ball = Ball("ball", glm::vec3(0.0f));
    ball.SetUseGravity(true);
    Steps(5);
    const glm::vec3 frozenAt = ball.transform().position();
    world.time().timeScale = 0.0f;
    Steps(30);
    EXPECT_EQ(ball.transform().position(), frozenAt);
    world.time().timeScale = 1.0f;
    Steps(1);
    EXPECT_LT(ball.transform().position().y, frozenAt.y);
}

}  // namespace
}  // namespace washtown::testing
