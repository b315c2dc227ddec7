#pragma once
#include <cstdint>

namespace wt {

// The clocks of one world. Scaled time stops while the time scale is 0;
// unscaled time follows the frame driver.
struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;  // longer frames are clamped so a stall does not run away
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};

// The current world's clocks, as game code reads them.
namespace Time {
float deltaTime();  // the fixed step while inside FixedUpdate
float unscaledDeltaTime();
float time();
float unscaledTime();
float fixedDeltaTime();
void SetFixedDeltaTime(float seconds);
float timeScale();
void SetTimeScale(float scale);
std::uint64_t frameCount();
}  // namespace Time

}  // namespace wt
