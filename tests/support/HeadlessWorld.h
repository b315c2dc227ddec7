#pragma once
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"

namespace washtown::testing {

inline constexpr float kFrame = 1.0f / 60.0f;

// A fresh world per test, stepped by hand; log lines are captured, not printed.
class HeadlessWorld : public ::testing::Test {
protected:
    HeadlessWorld() { wt::Log::SetEcho(false); }
    ~HeadlessWorld() override { wt::Log::SetEcho(true); }

    void Frames(int n, float dt = kFrame) { world.RunFrames(n, dt); }
    // Steps until at least `seconds` of unscaled time have passed.
    void Seconds(float seconds, float dt = kFrame) {
        const double end = world.time().unscaledTime + seconds - 1e-6;
        while (world.time().unscaledTime < end) world.Step(dt);
    }

    wt::LogCapture log;
    wt::World world;
};

}  // namespace washtown::testing
