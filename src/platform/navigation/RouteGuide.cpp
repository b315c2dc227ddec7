/*
 * Lays a fixed pool of marker copies along the navigator's route. Start makes the pool once; each
 * LateUpdate walks the route from the player's end, places markers at even distances and hides
 * those left over.
 */
#include "platform/navigation/RouteGuide.h"

#include <cmath>

#include "platform/assets/AssetCodec.h"
#include "platform/navigation/RoadNavigator.h"

namespace wt {

WT_REGISTER_COMPONENT(RouteGuide);

namespace {
constexpr float kFirstMarker = 4.0f;  // m ahead of the player, clear of the car's bonnet
}

void RouteGuide::Reflect(TypeBuilder<RouteGuide>& t) {
    t.Field("navigator", &RouteGuide::navigator)
        .Field("marker", &RouteGuide::marker)
        .Field("count", &RouteGuide::count)
        .Field("spacing", &RouteGuide::spacing)
        .Field("lift", &RouteGuide::lift);
}

void RouteGuide::Start() {
    if (!marker) return;
    for (int i = 0; i < count; ++i)
        if (GameObject* copy = Instantiate(*marker, &transform())) {
            // Hidden until LateUpdate finds a place for it.
            copy->SetActive(false);
            markers_.emplace_back(copy);
        }
}

void RouteGuide::LateUpdate() {
    const RoadNavigator* guide = navigator.get();
    const std::vector<glm::vec3> empty;
    const std::vector<glm::vec3>& route = guide && guide->navigating() ? guide->route() : empty;
    std::size_t placed = 0;
    float next = kFirstMarker;  // distance along the route of the next marker
    float walked = 0.0f;
    for (std::size_t i = 1; i < route.size() && placed < markers_.size(); ++i) {
        const glm::vec3 from = route[i - 1], to = route[i];
        const float length = glm::distance(from, to);
        // One segment may take several markers or none. With 10 m segments and 6 m spacing, the
        // first gets markers at 4 and 10 m, and the second gets one at 16 m, 6 m into it. Running
        // out of markers also ends the loop, even when the spacing is zero.
        while (next <= walked + length && placed < markers_.size()) {
            const glm::vec3 at = glm::mix(from, to, length > 0.0f ? (next - walked) / length : 0.0f);
            GameObject* mark = markers_[placed++].get();
            // A destroyed copy leaves no gap: `next` is unchanged, so the following marker takes
            // this spot.
            if (!mark) continue;
            mark->transform().SetPosition(at + glm::vec3(0.0f, lift, 0.0f));
            // Yaw is measured from +z toward +x: a segment along +x gives 90 degrees.
            const float yaw = glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
            mark->transform().SetRotation(QuaternionFromEuler({0.0f, yaw, 0.0f}));
            mark->SetActive(true);
            next += spacing;
        }
        walked += length;
    }
    for (std::size_t i = placed; i < markers_.size(); ++i)
        if (markers_[i]) markers_[i]->SetActive(false);
}

}  // namespace wt
