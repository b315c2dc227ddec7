/*
 * Drives a simulated car over flat ground and checks its behaviour within ranges rather than exact
 * values. Each test lets the car settle, sets the input fields, which keep their value until
 * changed, and steps the world before reading speed, heading, wheels or drivetrain. Speeds are in
 * km/h.
 */
#include <cmath>

#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleWheel.h"
#include "support/HeadlessWorld.h"
#include "support/TestCar.h"

namespace washtown::testing {
namespace {

class Driving : public HeadlessWorld {
protected:
    Driving() { Ground(world, 600.0f); }

    // Settles the car on its springs, then drives it with full throttle until `kmh`.
    void Reach(float kmh) {
        // Throttle is applied only after the springs have come to rest, so the drop onto the
        // ground does not disturb the run.
        Seconds(1.0f);
        car.throttleInput = 1.0f;
        // Gives up after 1800 frames without failing; a car that is too slow shows up in the
        // caller's own checks.
        for (int i = 0; i < 60 * 30 && car.forwardSpeed() < kmh; ++i) Frames(1);
        car.throttleInput = 0.0f;
    }

    // Degrees from the +z axis towards +x, within -180 to 180. It wraps at half a turn, so a test
    // that turns the car has to end before that.
    float Heading() const {
        const glm::vec3 forward = car.transform().forward();
        return glm::degrees(std::atan2(forward.x, forward.z));
    }

    wt::VehicleController& car = TestCar(world);
};

TEST_F(Driving, AParkedCarRestsOnItsSpringsWithEveryWheelDown) {
    Seconds(2.0f);
    EXPECT_LT(car.speed(), 0.1f);
    EXPECT_GT(car.transform().up().y, 0.999f);
    for (const auto& wheel : car.wheels()) {
        EXPECT_TRUE(wheel->grounded);
        // Strictly between the limits: a wheel at 0 carries no load, and one at the full distance
        // has used up its spring.
        EXPECT_GT(wheel->compression, 0.0f);
        EXPECT_LT(wheel->compression, car.suspensionDistance);
    }
}

TEST_F(Driving, FullThrottleShiftsUpAndHoldsTheTopSpeedGoingStraight) {
    car.topSpeed = 70.0f;
    Seconds(1.0f);
    car.throttleInput = 1.0f;
    Seconds(5.0f);
    EXPECT_GT(car.forwardSpeed(), 60.0f);
    EXPECT_GT(car.drivetrain.gear, 0);
    Seconds(5.0f);
    // The limit is allowed to be off by 3 either way, so 67 to 73 counts as holding 70.
    EXPECT_NEAR(car.forwardSpeed(), car.topSpeed, 3.0f);
    EXPECT_NEAR(Heading(), 0.0f, 1.0f);
    EXPECT_LT(car.drivetrain.rpm, car.drivetrain.maxRpm);
}

TEST_F(Driving, SteeringTurnsTheCarItsWayWithoutTippingItAndNarrowsWithSpeed) {
    Reach(40.0f);
    // A little throttle keeps the speed up during the turn; a car that slowed down would be
    // allowed a wider steering angle.
    car.throttleInput = 0.3f;
    car.steerInput = 1.0f;
    Seconds(2.0f);
    EXPECT_GT(Heading(), 30.0f);
    EXPECT_GT(car.transform().up().y, 0.95f);
    float steered = 0.0f;
    for (const auto& wheel : car.wheels())
        if (wheel->steers) steered = wheel->steerAngle;
    // At this speed the angle has to lie between the two limits, which shows that it is blended
    // and not switched.
    EXPECT_GT(steered, car.highSpeedSteerAngle);
    EXPECT_LT(steered, car.maxSteerAngle);
}

TEST_F(Driving, TheBrakeStopsTheCarAndHeldAtAStandstillItReverses) {
    Reach(50.0f);
    car.brakeInput = 1.0f;
    Seconds(3.0f);
    // Within these 3 seconds the car both stops from 50 and changes to reverse, with the brake
    // held all the time.
    EXPECT_TRUE(car.drivetrain.reverse);
    Seconds(6.0f);
    EXPECT_LT(car.forwardSpeed(), -10.0f);
    // The brake acts as the throttle in reverse, and the reverse speed has its own limit, here
    // with a margin of 2.
    EXPECT_GT(car.forwardSpeed(), -car.reverseTopSpeed - 2.0f);
    car.brakeInput = 0.0f;
    car.throttleInput = 1.0f;  // the throttle brakes a reversing car, then drives again
    Seconds(5.0f);
    EXPECT_FALSE(car.drivetrain.reverse);
    EXPECT_GT(car.forwardSpeed(), 5.0f);
}

TEST_F(Driving, WithoutControlOrEngineTheThrottleDoesNothing) {
    struct Case {
        const char* name;
        const char* message;
    };
    for (const Case& c : {Case{"no control", "SetCanControl"}, Case{"engine off", "SetEngine"}}) {
        SCOPED_TRACE(c.name);
        // Both cases use the same car, so it is put back, stopped and given control and engine
        // again before the message takes one of them away.
        car.transform().SetPosition({0.0f, 0.1f, 0.0f});
        car.rigidbody()->SetVelocity(glm::vec3(0.0f));
        car.SetCanControl(true);
        car.SetEngine(true);
        // The methods are called by name with false, the way other scripts reach the car.
        car.gameObject().SendMessage(c.message, false);
        Seconds(1.0f);
        car.throttleInput = 1.0f;
        Seconds(2.0f);
        EXPECT_LT(car.speed(), 1.0f);
        car.throttleInput = 0.0f;
    }
    // Holds because "engine off" is the last case; after "no control" the engine would still be
    // running.
    EXPECT_EQ(car.drivetrain.rpm, 0.0f);
}

TEST_F(Driving, HandbrakeWheelsSlideSoTheTailSwingsOut) {
    Reach(60.0f);
    car.steerInput = 0.6f;
    car.handbrakeInput = true;
    Seconds(1.0f);
    float rearSlip = 0.0f;
    // Slip is signed by direction, so the largest absolute value over the handbrake wheels is
    // taken.
    for (const auto& wheel : car.wheels())
        if (wheel->handbrake) rearSlip = std::max(rearSlip, std::fabs(wheel->slip));
    EXPECT_GT(rearSlip, 2.0f);
    EXPECT_GT(car.transform().up().y, 0.9f);
}

}  // namespace
}  // namespace washtown::testing
