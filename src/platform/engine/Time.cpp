/*
 * Reads and sets the clocks of whichever world is current, so a call while no world runs aborts in
 * World::Current.
 */
#include "platform/engine/Time.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace wt {
namespace {
TimeState& Clock() { return World::Current().time(); }
}  // namespace

float Time::deltaTime() { return Clock().inFixedStep ? Clock().fixedDeltaTime : Clock().deltaTime; }
float Time::unscaledDeltaTime() { return Clock().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(Clock().time); }
float Time::unscaledTime() { return static_cast<float>(Clock().unscaledTime); }
float Time::fixedDeltaTime() { return Clock().fixedDeltaTime; }
// The floor keeps the step above zero, because World::RunFixedSteps does nothing for a step of
// zero or less.
void Time::SetFixedDeltaTime(float seconds) { Clock().fixedDeltaTime = std::max(0.0001f, seconds); }
float Time::timeScale() { return Clock().timeScale; }
void Time::SetTimeScale(float scale) { Clock().timeScale = std::max(0.0f, scale); }
std::uint64_t Time::frameCount() { return Clock().frameCount; }

}  // namespace wt
