#pragma once
#include "platform/engine/Engine.h"
#include "platform/offscreen/IndicatorTarget.h"

namespace washtown {

// Makes its object a target of the off-screen markers while it is enabled:
// enabling and disabling tell the marker layer to add or drop it.
class OffScreenTarget : public wt::IndicatorTarget {
public:
    static void Reflect(wt::TypeBuilder<OffScreenTarget>& t);

    // Pulses while `pulse` is set, so a nearly clean surface draws the eye.
    wt::Color TargetColor() const override;
    bool NeedBoxIndicator() const override { return needBoxIndicator; }
    bool NeedArrowIndicator() const override { return needArrowIndicator; }
    bool NeedDistanceText() const override { return needDistanceText; }
    float GetDistanceFromCamera(const glm::vec3& cameraPosition) const override;
    // The middle of its mesh: a model's part has its origin where the model's is.
    glm::vec3 MarkedPoint() const override;

    wt::Color targetColor{1.0f, 0.0f, 0.0f, 1.0f};
    bool needBoxIndicator = true;
    bool needArrowIndicator = true;
    bool needDistanceText = true;
    bool pulse = false;  // set by its surface when little dirt is left

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 meshCentre_{0.0f};  // in the object's own space, taken when enabled
};

}  // namespace washtown
