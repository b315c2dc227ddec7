/*
 * Poses an object by a binary search through its keys and a blend of the two around the time. Both
 * the search and endTime need the keys in time order, so SortKeys must run before either is used.
 */
#include "platform/timeline/TimelineTrack.h"

#include <algorithm>

#include "platform/engine/Reflection.h"

namespace wt {

void TimelineKey::Reflect(RecordBuilder<TimelineKey>& r) {
    r.Field("time", &TimelineKey::time).Field("position", &TimelineKey::position).Field("rotation", &TimelineKey::rotation);
}

void TimelineTrack::Reflect(RecordBuilder<TimelineTrack>& r) {
    r.Field("target", &TimelineTrack::target).Field("keys", &TimelineTrack::keys);
}

void TimelineTrack::SortKeys() {
    // Stable, so keys at equal times keep their given order and make a cut: the blend runs up to
    // the first of them and goes on from the last.
    std::stable_sort(keys.begin(), keys.end(), [](const TimelineKey& a, const TimelineKey& b) { return a.time < b.time; });
}

void TimelineTrack::Evaluate(double time) const {
    GameObject* object = target.get();
    if (!object || keys.empty()) return;
    Transform& transform = object->transform();
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](double t, const TimelineKey& key) { return t < key.time; });
    if (next == keys.begin() || next == keys.end()) {
        const TimelineKey& held = next == keys.begin() ? keys.front() : keys.back();
        transform.localPosition = held.position;
        transform.localRotation = held.rotation;
        return;
    }
    // With keys at 1 and 3 s, time 2 finds the key at 3 as next, so from is the key at 1, the span
    // 2 and the blend 0.5.
    const TimelineKey& from = *(next - 1);
    const TimelineKey& to = *next;
    const float span = to.time - from.time;
    const float blend = span > 0.0f ? static_cast<float>((time - from.time) / span) : 1.0f;
    transform.localPosition = glm::mix(from.position, to.position, blend);
    transform.localRotation = glm::slerp(from.rotation, to.rotation, blend);
}

}  // namespace wt
