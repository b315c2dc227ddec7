#pragma once
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Engine.h"

namespace wt {

// One pose of a bound object at a moment of the timeline, in its parent's axes.
struct TimelineKey {
    float time = 0.0f;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    static void Reflect(RecordBuilder<TimelineKey>& r);
};

// Moves `target` through its keys (sorted by time): positions blend
// linearly, rotations spherically; before the first and after the last key
// the object holds that key's pose.
struct TimelineTrack {
    Ref<GameObject> target;
    std::vector<TimelineKey> keys;

    static void Reflect(RecordBuilder<TimelineTrack>& r);
    void SortKeys();
    float endTime() const { return keys.empty() ? 0.0f : keys.back().time; }
    void Evaluate(double time) const;
};

}  // namespace wt
