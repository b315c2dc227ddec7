/*
 * Collects targets from the state-change event and turns them into a fresh marker list on each
 * Refresh. The target list lasts across frames, while markers_ and the `indicator` on each target
 * are results, wiped and refilled together. Projection decides between box and arrow, and the
 * target decides whether it wants that kind.
 */
#include "platform/offscreen/OffScreenIndicator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Reflection.h"
#include "platform/offscreen/ScreenProjection.h"
#include "platform/render/Camera.h"

namespace wt {

WT_REGISTER_COMPONENT(OffScreenIndicator);

void OffScreenIndicator::Reflect(TypeBuilder<OffScreenIndicator>& t) {
    t.Field("camera", &OffScreenIndicator::camera)
        .Field("screenSize", &OffScreenIndicator::screenSize)
        .Field("edgeMargin", &OffScreenIndicator::edgeMargin)
        .Field("boxSize", &OffScreenIndicator::boxSize)
        .Field("arrowSize", &OffScreenIndicator::arrowSize);
}

void OffScreenIndicator::Awake() {
    Ref<OffScreenIndicator> self(this);
    // The listener checks its reference first, so a notification that finds the layer gone does
    // nothing.
    listening_ = OffScreenIndicatorEvents::TargetStateChanged().AddListener([self](const TargetStateChange& change) {
        if (self) self->OnTargetStateChanged(change);
    });
}

// The targets are kept, so a layer shown again needs no new announcements.
void OffScreenIndicator::OnDisable() { Clear(); }

void OffScreenIndicator::OnDestroy() {
    listening_ = ScopedConnection();
    Clear();
    targets_.clear();
}

// Announcing an active target twice lists it once, and switching off an unlisted one changes
// nothing.
void OffScreenIndicator::OnTargetStateChanged(const TargetStateChange& change) {
    if (!change.target) return;
    const Ref<IndicatorTarget> target(change.target);
    const auto found = std::find(targets_.begin(), targets_.end(), target);
    if (change.active && found == targets_.end()) targets_.push_back(target);
    if (!change.active && found != targets_.end()) {
        // Reset here because Clear no longer reaches the target once it is off the list.
        change.target->indicator.reset();
        targets_.erase(found);
    }
}

Camera* OffScreenIndicator::ViewingCamera() const {
    if (camera) return camera.get();
    return Camera::Rendering(gameObject().world());
}

void OffScreenIndicator::Clear() {
    for (const Ref<IndicatorTarget>& target : targets_)
        if (target) target->indicator.reset();
    markers_.clear();
}

void OffScreenIndicator::Refresh() {
    Clear();
    // Destroyed targets go first, as the loop below uses each one without checking it.
    std::erase_if(targets_, [](const Ref<IndicatorTarget>& target) { return !target; });
    const Camera* view = ViewingCamera();
    if (!view) return;
    const glm::vec3 eye = view->transform().position();
    for (const Ref<IndicatorTarget>& target : targets_) {
        const ScreenProjection projection = ProjectToScreen(*view, screenSize, target->MarkedPoint());
        IndicatorMarker marker;
        if (projection.onScreen) {
            // A target that declines keeps the empty `indicator` that Clear left.
            if (!target->NeedBoxIndicator()) continue;
            marker.kind = MarkerKind::Box;
            marker.position = projection.pixel;
            marker.size = glm::vec2(boxSize);
        } else {
            if (!target->NeedArrowIndicator()) continue;
            const EdgeArrow arrow = ArrowAtScreenEdge(projection, screenSize, edgeMargin);
            marker.kind = MarkerKind::Arrow;
            marker.position = arrow.position;
            marker.size = glm::vec2(arrowSize);
            marker.angle = arrow.angle;
        }
        marker.color = target->TargetColor();
        // Whole metres, rounded down: 12.9 reads 12m.
        if (target->NeedDistanceText())
            marker.distanceText = std::to_string(static_cast<int>(std::floor(target->GetDistanceFromCamera(eye)))) + "m";
        // Copied to the target before the marker is moved into the list.
        target->indicator = marker;
        markers_.push_back(std::move(marker));
    }
}

}  // namespace wt
