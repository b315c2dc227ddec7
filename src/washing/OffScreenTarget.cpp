#include "washing/OffScreenTarget.h"

#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_COMPONENT(OffScreenTarget);

void OffScreenTarget::Reflect(wt::TypeBuilder<OffScreenTarget>& t) {
    t.Field("targetColor", &OffScreenTarget::targetColor)
        .Field("needBoxIndicator", &OffScreenTarget::needBoxIndicator)
        .Field("needArrowIndicator", &OffScreenTarget::needArrowIndicator)
        .Field("needDistanceText", &OffScreenTarget::needDistanceText);
}

float OffScreenTarget::GetDistanceFromCamera(const glm::vec3& cameraPosition) const {
    return glm::distance(transform().position(), cameraPosition);
}

void OffScreenTarget::OnEnable() { wt::OffScreenIndicatorEvents::TargetStateChanged().Invoke({this, true}); }

void OffScreenTarget::OnDisable() { wt::OffScreenIndicatorEvents::TargetStateChanged().Invoke({this, false}); }

}  // namespace washtown
