#include "platform/render/SkyLight.h"

#include <algorithm>

namespace wt {
namespace {

constexpr glm::vec3 kGroundBounce{0.55f, 0.5f, 0.44f};  // share of the ambient the ground sends back up
constexpr float kFillStrength = 0.35f;                  // share of the sky's colour the fill brings
constexpr float kFillRise = 0.6f;                       // the fill comes from above the horizon
constexpr float kGroundAlbedo = 0.45f;                  // a mid-grey yard

}  // namespace

SkyLight SkyLight::Of(const glm::vec3& ambientColor, const glm::vec3& skyColor, const glm::vec3& toLight,
                      const glm::vec3& lightColor) {
    SkyLight light;
    light.fromAbove = ambientColor;
    light.fromBelow = ambientColor * kGroundBounce;
    // Opposite the sun along the ground; from straight above when the sun is at the zenith.
    const glm::vec2 away(-toLight.x, -toLight.z);
    const float across = glm::length(away);
    light.fillDirection = glm::normalize(across > 1e-4f ? glm::vec3(away.x / across, kFillRise, away.y / across)
                                                        : glm::vec3(0.0f, 1.0f, 0.0f));
    light.fillColor = skyColor * kFillStrength;
    light.groundSeen = (ambientColor + lightColor * std::max(toLight.y, 0.0f)) * kGroundAlbedo;
    return light;
}

glm::vec3 SkyLight::On(const glm::vec3& normal) const {
    return glm::mix(fromBelow, fromAbove, normal.y * 0.5f + 0.5f) +
           fillColor * std::max(glm::dot(normal, fillDirection), 0.0f);
}

}  // namespace wt
