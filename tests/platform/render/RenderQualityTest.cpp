#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/render/RenderQuality.h"
#include "platform/render/SkyLight.h"

namespace {

TEST(RenderQuality, ScaledSizeStaysWithinTheWindowAndNeverEmpty) {
    struct Case {
        glm::ivec2 window;
        float scale;
        glm::ivec2 expected;
    };
    const Case cases[] = {
        {{1280, 720}, 1.0f, {1280, 720}},
        {{1280, 720}, 0.5f, {640, 360}},
        {{1280, 720}, 0.75f, {960, 540}},
        {{1280, 720}, 2.0f, {1280, 720}},                                   // never above the window
        {{1280, 720}, 0.01f, {320, 180}},                                   // never below the floor
        {{1280, 720}, std::numeric_limits<float>::quiet_NaN(), {1280, 720}},  // bad data draws at full size
        {{3, 1}, 0.25f, {1, 1}},
    };
    for (const Case& c : cases) {
        const glm::ivec2 size = wt::ScaledRenderSize(c.window, c.scale);
        EXPECT_EQ(size, c.expected) << c.window.x << "x" << c.window.y << " at " << c.scale;
    }
}

TEST(RenderQuality, EachShadowStepTakesMoreSamplesAndOffTakesNone) {
    EXPECT_EQ(wt::ShadowTaps(wt::ShadowQuality::Off), 0);
    EXPECT_LT(wt::ShadowTaps(wt::ShadowQuality::Off), wt::ShadowTaps(wt::ShadowQuality::Low));
    EXPECT_LT(wt::ShadowTaps(wt::ShadowQuality::Low), wt::ShadowTaps(wt::ShadowQuality::Medium));
    EXPECT_LT(wt::ShadowTaps(wt::ShadowQuality::Medium), wt::ShadowTaps(wt::ShadowQuality::High));
}

float Brightness(const glm::vec3& c) { return (c.r + c.g + c.b) / 3.0f; }

// Faces the sun cannot reach still get a fair share of the light an upward face gets.
TEST(SkyLight, FacesTurnedFromTheSunAreNeitherBlackNorFlat) {
    const glm::vec3 ambient{0.32f, 0.36f, 0.44f}, sky{0.55f, 0.72f, 0.92f};
    const glm::vec3 toSun = glm::normalize(glm::vec3(0.5f, 0.7f, -0.5f));
    const wt::SkyLight light = wt::SkyLight::Of(ambient, sky, toSun);
    const float up = Brightness(light.On({0, 1, 0}));
    const glm::vec3 awayFromSun = glm::normalize(glm::vec3(-toSun.x, 0.0f, -toSun.z));
    const glm::vec3 sideways = glm::normalize(glm::cross(awayFromSun, glm::vec3(0, 1, 0)));
    EXPECT_GT(Brightness(light.On(awayFromSun)), 0.6f * up);
    EXPECT_GT(Brightness(light.On({0, -1, 0})), 0.3f * up);
    // The fill gives the shaded side shape: the face looking at it is brighter than one across it.
    EXPECT_GT(Brightness(light.On(awayFromSun)), Brightness(light.On(sideways)) + 0.03f);

    const wt::SkyLight noon = wt::SkyLight::Of(ambient, sky, {0, 1, 0});
    EXPECT_TRUE(std::isfinite(noon.fillDirection.x));
    EXPECT_FLOAT_EQ(glm::length(noon.fillDirection), 1.0f);
}

}  // namespace
