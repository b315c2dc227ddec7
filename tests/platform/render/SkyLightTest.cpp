#include <cmath>

#include <gtest/gtest.h>

#include "platform/render/SkyLight.h"

namespace {

float Brightness(const glm::vec3& c) { return (c.r + c.g + c.b) / 3.0f; }

// Faces the sun cannot reach still get a fair share of the light an upward face gets.
TEST(SkyLight, FacesTurnedFromTheSunAreNeitherBlackNorFlat) {
    const glm::vec3 ambient{0.32f, 0.36f, 0.44f}, sky{0.55f, 0.72f, 0.92f};
    const glm::vec3 toSun = glm::normalize(glm::vec3(0.5f, 0.7f, -0.5f));
    const wt::SkyLight light = wt::SkyLight::Of(ambient, sky, toSun, glm::vec3(1.0f));
    const float up = Brightness(light.On({0, 1, 0}));
    const glm::vec3 awayFromSun = glm::normalize(glm::vec3(-toSun.x, 0.0f, -toSun.z));
    const glm::vec3 sideways = glm::normalize(glm::cross(awayFromSun, glm::vec3(0, 1, 0)));
    EXPECT_GT(Brightness(light.On(awayFromSun)), 0.6f * up);
    EXPECT_GT(Brightness(light.On({0, -1, 0})), 0.3f * up);
    // The fill gives the shaded side shape: the face looking at it is brighter than one across it.
    EXPECT_GT(Brightness(light.On(awayFromSun)), Brightness(light.On(sideways)) + 0.03f);

    const wt::SkyLight noon = wt::SkyLight::Of(ambient, sky, {0, 1, 0}, glm::vec3(1.0f));
    EXPECT_TRUE(std::isfinite(noon.fillDirection.x));
    EXPECT_FLOAT_EQ(glm::length(noon.fillDirection), 1.0f);
}

}  // namespace
