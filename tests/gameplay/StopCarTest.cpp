#include <gtest/gtest.h>

#include "gameplay/ControllerManager.h"
#include "platform/physics/Rigidbody.h"
#include "support/HeadlessWorld.h"
#include "support/TestCar.h"

namespace washtown::testing {
namespace {

class StopCar : public HeadlessWorld {
protected:
    StopCar() {
        Ground(world);
        manager.activeVehicleController = &car;
    }
    ControllerManager& manager = world.CreateObject("[Controller Manager]").AddComponent<ControllerManager>();
    wt::VehicleController& car = TestCar(world);
};

// Bullet turns a stale interpolation pose into a velocity when a body goes
// kinematic; the car would then bounce back the way it came.
TEST_F(StopCar, AOneFrameKinematicHaltLeavesTheCarAtRestWhereItWas) {
    Seconds(1.0f);
    car.throttleInput = 1.0f;
    while (car.forwardSpeed() < 45.0f) Frames(1);
    car.throttleInput = 0.0f;
    manager.StopCar();
    EXPECT_TRUE(car.rigidbody()->isKinematic());
    const float haltedAt = car.transform().position().z;
    Frames(1);
    EXPECT_FALSE(car.rigidbody()->isKinematic());
    float least = haltedAt;
    float most = haltedAt;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        least = std::min(least, car.transform().position().z);
        most = std::max(most, car.transform().position().z);
    }
    EXPECT_LT(car.speed(), 0.2f);
    EXPECT_GT(least, haltedAt - 0.05f);
    EXPECT_LT(most, haltedAt + 0.3f);
    EXPECT_GT(car.transform().up().y, 0.99f);
}

}  // namespace
}  // namespace washtown::testing
