/*
 * Blends a channel's keys at a given time, or returns zero when it has no keys or fewer values
 * than keys.
 */
#include "platform/assets/AnimationClip.h"

#include <algorithm>

namespace wt {

glm::vec4 AnimationChannel::Sample(float time) const {
    if (times.empty() || values.size() < times.size()) return glm::vec4(0.0f);
    if (time <= times.front()) return values.front();
    if (time >= times.back()) return values[times.size() - 1];
    // The returns above leave a key on each side of time: with keys at 0, 1 and 3, time 2 gives
    // next 2 and t 0.5.
    const auto next = static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    const std::size_t previous = next - 1;
    if (step) return values[previous];
    const float span = times[next] - times[previous];
    const float t = span > 0.0f ? (time - times[previous]) / span : 0.0f;
    if (property == Property::Rotation) return AsVec4(glm::slerp(AsQuat(values[previous]), AsQuat(values[next]), t));
    return glm::mix(values[previous], values[next], t);
}

}  // namespace wt
