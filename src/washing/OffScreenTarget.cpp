/*
 * Supplies the marker layer with an object's colour, distance and marked point. The point is
 * worked out when the object is enabled and kept in local space, so it follows the object as it
 * moves.
 */
#include "washing/OffScreenTarget.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/engine/Reflection.h"
#include "platform/render/MeshRenderer.h"

namespace washtown {

WT_REGISTER_COMPONENT(OffScreenTarget);

void OffScreenTarget::Reflect(wt::TypeBuilder<OffScreenTarget>& t) {
    t.Field("targetColor", &OffScreenTarget::targetColor)
        .Field("needBoxIndicator", &OffScreenTarget::needBoxIndicator)
        .Field("needArrowIndicator", &OffScreenTarget::needArrowIndicator)
        .Field("needDistanceText", &OffScreenTarget::needDistanceText)
        .Field("pulse", &OffScreenTarget::pulse);
}

namespace {
constexpr float kPulsesPerSecond = 2.0f;
}  // namespace

wt::Color OffScreenTarget::TargetColor() const {
    if (!pulse) return targetColor;
    // The sine is shifted to run from 0 to 1, twice a second, which scales the alpha between 0.35
    // and 1 of its set value; the marker never fades out fully.
    const float wave = 0.5f + 0.5f * std::sin(wt::Time::time() * kPulsesPerSecond * glm::two_pi<float>());
    wt::Color color = targetColor;
    color.a *= 0.35f + 0.65f * wave;
    return color;
}

float OffScreenTarget::GetDistanceFromCamera(const glm::vec3& cameraPosition) const {
    return glm::distance(MarkedPoint(), cameraPosition);
}

glm::vec3 OffScreenTarget::MarkedPoint() const { return transform().TransformPoint(meshCentre_); }

void OffScreenTarget::OnEnable() {
    meshCentre_ = glm::vec3(0.0f);
    const auto* filter = GetComponent<wt::MeshFilter>();
    if (filter && filter->mesh && !filter->mesh->positions.empty()) {
        glm::vec3 low = filter->mesh->positions.front(), high = low;
        // The middle of the bounding box, not the average of the vertices, so densely modelled
        // areas do not pull the marker towards them.
        for (const glm::vec3& p : filter->mesh->positions) low = glm::min(low, p), high = glm::max(high, p);
        meshCentre_ = (low + high) * 0.5f;
    }
    // Sent after the centre is known, so a listener that asks for the marked point at once gets
    // the new one.
    wt::OffScreenIndicatorEvents::TargetStateChanged().Invoke({this, true});
}

void OffScreenTarget::OnDisable() { wt::OffScreenIndicatorEvents::TargetStateChanged().Invoke({this, false}); }

}  // namespace washtown
