#pragma once
#include <vector>

namespace wt {

// Engine and automatic gearbox: turns the driven wheels' speed and the
// throttle into torque at those wheels, shifting up near the red line and
// down when the engine labours.
struct Drivetrain {
    float maxEngineTorque = 320.0f;  // N m at the peak of the curve
    float idleRpm = 900.0f;
    float peakTorqueRpm = 4200.0f;
    float maxRpm = 6800.0f;          // no torque beyond it
    float shiftUpRpm = 6000.0f;
    float shiftDownRpm = 2600.0f;
    std::vector<float> gearRatios{3.4f, 2.1f, 1.45f, 1.1f, 0.88f};
    float reverseRatio = 3.2f;
    float finalDrive = 3.7f;

    int gear = 0;          // index into gearRatios
    bool reverse = false;  // reverse gear engaged
    float rpm = 0.0f;      // 0 while the engine is off

    // Share of the peak torque at this engine speed: a broad hump, weaker at idle.
    float TorqueCurve(float engineRpm) const;
    // Updates rpm (and the gear) from the driven wheels' rolling speed in radians a second.
    void Follow(float wheelRadiansPerSecond, bool engineOn);
    // Torque at the driven wheels together, N m, signed along the car's forward axis.
    float WheelTorque(float throttle) const;

private:
    float Ratio() const;
};

}  // namespace wt
