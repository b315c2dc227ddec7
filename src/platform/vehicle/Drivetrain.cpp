/*
 * Models an engine and gearbox without clutch or inertia: Follow derives rpm from wheel speed and
 * picks the gear, then WheelTorque reads that stored rpm. Follow must therefore run first in each
 * step.
 */
#include "platform/vehicle/Drivetrain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wt {

namespace {
constexpr float kRadiansPerSecondToRpm = 60.0f / (2.0f * std::numbers::pi_v<float>);
constexpr float kIdleTorqueShare = 0.45f;
}  // namespace

// Falls off with the square of the distance from the peak. With the defaults, 900 rpm gives 0.45,
// 4200 gives 1, 5500 gives 0.75 and 6800 gives 0.
float Drivetrain::TorqueCurve(float engineRpm) const {
    const float below = std::max(1.0f, peakTorqueRpm - idleRpm);
    const float above = std::max(1.0f, maxRpm - peakTorqueRpm);
    const float t = engineRpm < peakTorqueRpm ? (peakTorqueRpm - engineRpm) / below : (engineRpm - peakTorqueRpm) / above;
    const float floor = engineRpm < peakTorqueRpm ? kIdleTorqueShare : 0.0f;
    return std::clamp(1.0f - (1.0f - floor) * t * t, 0.0f, 1.0f);
}

float Drivetrain::Ratio() const {
    if (reverse) return -reverseRatio;
    if (gearRatios.empty()) return 0.0f;
    return gearRatios[static_cast<std::size_t>(std::clamp(gear, 0, static_cast<int>(gearRatios.size()) - 1))];
}

void Drivetrain::Follow(float wheelRadiansPerSecond, bool engineOn) {
    if (!engineOn) {
        rpm = 0.0f;
        return;
    }
    // A lambda, so the final rpm uses the ratio after the shift. Each call moves one gear at most:
    // 6000 rpm in first becomes about 3700 in second, above shiftDownRpm, so the gears don't hunt.
    const auto wheelRpm = [&] { return std::fabs(wheelRadiansPerSecond * Ratio() * finalDrive) * kRadiansPerSecondToRpm; };
    const int top = static_cast<int>(gearRatios.size()) - 1;
    if (!reverse) {
        if (wheelRpm() > shiftUpRpm && gear < top) ++gear;
        else if (wheelRpm() < shiftDownRpm && gear > 0) --gear;
    }
    rpm = std::max(idleRpm, wheelRpm());
}

float Drivetrain::WheelTorque(float throttle) const {
    if (rpm <= 0.0f || rpm >= maxRpm) return 0.0f;
    return maxEngineTorque * TorqueCurve(rpm) * std::clamp(throttle, 0.0f, 1.0f) * Ratio() * finalDrive;
}

}  // namespace wt
