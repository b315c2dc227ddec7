/*
 * Checks two pure functions behind the quality settings: the render size for a window and scale,
 * and the number of shadow samples for each quality step.
 */
#include <limits>

#include <gtest/gtest.h>

#include "platform/render/RenderQuality.h"

namespace {

TEST(RenderQuality, ScaledSizeStaysWithinTheWindowAndNeverEmpty) {
    struct Case {
        glm::ivec2 window;
        float scale;
        glm::ivec2 expected;
    };
    // The floor is a quarter of the window, since 0.01 on 1280x720 still gives 320x180. For the
    // 3x1 window a quarter would be 0.75x0.25, so both sides are raised to one pixel.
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
    // Only the order of the steps is fixed, so the actual counts above zero can be tuned freely.
    EXPECT_LT(wt::ShadowTaps(wt::ShadowQuality::Off), wt::ShadowTaps(wt::ShadowQuality::Low));
    EXPECT_LT(wt::ShadowTaps(wt::ShadowQuality::Low), wt::ShadowTaps(wt::ShadowQuality::Medium));
    EXPECT_LT(wt::ShadowTaps(wt::ShadowQuality::Medium), wt::ShadowTaps(wt::ShadowQuality::High));
}

}  // namespace
