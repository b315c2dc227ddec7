#pragma once
#include <optional>

#include <glm/glm.hpp>

#include "platform/engine/Engine.h"
#include "platform/offscreen/IndicatorMarker.h"

namespace wt {

// What the off-screen indicator layer needs of a marked object. A target
// announces itself through TargetStateChanged when it is switched on and off;
// the layer draws the targets it heard about.
class IndicatorTarget : public Component {
public:
    virtual Color TargetColor() const = 0;
    virtual bool NeedBoxIndicator() const = 0;
    virtual bool NeedArrowIndicator() const = 0;
    virtual bool NeedDistanceText() const = 0;
    virtual float GetDistanceFromCamera(const glm::vec3& cameraPosition) const = 0;
    // The world point the marker shows: the object's origin unless the target knows better.
    virtual glm::vec3 MarkedPoint() const { return transform().position(); }

    // The marker the layer made for this target this frame; none while it is not drawn.
    std::optional<IndicatorMarker> indicator;
};

struct TargetStateChange {
    IndicatorTarget* target;  // valid during the notification only
    bool active;
};

namespace OffScreenIndicatorEvents {
// Process-wide, as the layer and its targets live in different scenes.
GameEvent<const TargetStateChange&>& TargetStateChanged();
}  // namespace OffScreenIndicatorEvents

}  // namespace wt
