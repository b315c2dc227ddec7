#pragma once
#include <glm/glm.hpp>

namespace wt {

// The light that does not come straight from the sun: a hemisphere ambient
// (the scene's ambient from above, the ground's dimmer, warmer bounce from
// below) and the bright sky opposite the sun as a soft fill, so faces turned
// from the sun keep their shape instead of going flat or black.
struct SkyLight {
    glm::vec3 fromAbove{0.0f};
    glm::vec3 fromBelow{0.0f};
    glm::vec3 fillDirection{0.0f, 1.0f, 0.0f};  // unit vector towards the fill
    glm::vec3 fillColor{0.0f};
    glm::vec3 groundSeen{0.0f};  // the sunlit ground, as shiny surfaces mirror it below the horizon

    static SkyLight Of(const glm::vec3& ambientColor, const glm::vec3& skyColor, const glm::vec3& toLight,
                       const glm::vec3& lightColor);
    // What a face with unit normal `normal` receives, as the lit shader sums it.
    glm::vec3 On(const glm::vec3& normal) const;
};

}  // namespace wt
