/*
 * Checks which rectangle and which part of the texture an image draws when it is filled, fitted to
 * its sprite's aspect or sliced. Most checks call the geometry functions directly with plain
 * numbers. One goes through a canvas and its draw list to cover the scaling to screen pixels as
 * well.
 */
#include <gtest/gtest.h>

#include "platform/ui/ImageGeometry.h"
#include "support/UiScene.h"

namespace washtown::testing {
namespace {

using wt::FillMethod;
using wt::FillOrigin;
using wt::ImageType;
using wt::UiRect;

struct FillCase {
    const char* name;
    FillMethod method;
    FillOrigin origin;
    float fill;
    UiRect rect;
    UiRect uv;
};

TEST(ImageGeometry, FilledImagesShowTheirFillFromTheOrigin) {
    const UiRect box{{100, 200}, {300, 300}};  // 200 wide, 100 high
    // The texture is cut along with the rectangle, not squeezed into it. For "right", a quarter of
    // 200 is 50, so x runs from 250 to 300 and u from 0.75 to 1. Y grows downwards, so a vertical
    // fill from Start begins at the lower edge: 30 of 100 gives y from 270 to 300.
    const FillCase cases[] = {
        {"left", FillMethod::Horizontal, FillOrigin::Start, 0.25f, {{100, 200}, {150, 300}}, {{0, 0}, {0.25f, 1}}},
        {"right", FillMethod::Horizontal, FillOrigin::End, 0.25f, {{250, 200}, {300, 300}}, {{0.75f, 0}, {1, 1}}},
        {"bottom", FillMethod::Vertical, FillOrigin::Start, 0.3f, {{100, 270}, {300, 300}}, {{0, 0.7f}, {1, 1}}},
        {"top", FillMethod::Vertical, FillOrigin::End, 0.3f, {{100, 200}, {300, 230}}, {{0, 0}, {1, 0.3f}}},
        {"over full clamps", FillMethod::Horizontal, FillOrigin::Start, 1.7f, box, {{0, 0}, {1, 1}}},
    };
    for (const FillCase& c : cases) {
        const auto part = wt::ComputeImagePart(box, {64, 64}, {ImageType::Filled, c.method, c.origin, c.fill, false});
        ASSERT_TRUE(part) << c.name;
        // Index 0 is x and index 1 is y.
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(part->rect.min[k], c.rect.min[k], 1e-3f) << c.name;
            EXPECT_NEAR(part->rect.max[k], c.rect.max[k], 1e-3f) << c.name;
            EXPECT_NEAR(part->uv.min[k], c.uv.min[k], 1e-5f) << c.name;
            EXPECT_NEAR(part->uv.max[k], c.uv.max[k], 1e-5f) << c.name;
        }
    }
    // A fill of zero or less gives no part at all instead of an empty rectangle.
    EXPECT_FALSE(wt::ComputeImagePart(box, {64, 64}, {ImageType::Filled, FillMethod::Horizontal, FillOrigin::Start, 0.0f, false}));
    EXPECT_FALSE(wt::ComputeImagePart(box, {64, 64}, {ImageType::Filled, FillMethod::Vertical, FillOrigin::End, -1.0f, false}));
    const auto simple = wt::ComputeImagePart(box, {64, 64}, {ImageType::Simple, FillMethod::Horizontal, FillOrigin::Start, 0.0f, false});
    ASSERT_TRUE(simple);
    EXPECT_EQ(simple->rect, box) << "the fill amount only matters for filled images";
}

TEST(ImageGeometry, PreserveAspectFitsTheSpriteCentred) {
    const UiRect wide{{0, 0}, {400, 100}};
    // The height limits the scale to 1, so the sprite stays 50 wide and starts at (400 - 50) / 2 =
    // 175.
    const auto tall = wt::ComputeImagePart(wide, {50, 100}, {ImageType::Simple, {}, {}, 1.0f, true});
    ASSERT_TRUE(tall);
    EXPECT_EQ(tall->rect, (UiRect{{175, 0}, {225, 100}}));

    // Here the width limits it: scale 0.5 gives 100 by 50, starting at y (400 - 50) / 2 = 175.
    const auto flat = wt::ComputeImagePart(UiRect{{0, 0}, {100, 400}}, {200, 100}, {ImageType::Simple, {}, {}, 1.0f, true});
    EXPECT_EQ(flat->rect, (UiRect{{0, 175}, {100, 225}}));

    // The square sprite fits into x 150 to 250, and half of that ends at 200.
    const auto filled = wt::ComputeImagePart(wide, {100, 100}, {ImageType::Filled, FillMethod::Horizontal, FillOrigin::Start, 0.5f, true});
    EXPECT_EQ(filled->rect, (UiRect{{150, 0}, {200, 100}})) << "the fill applies to the fitted sprite";

    // A sprite without a size has no aspect to keep, so the whole rectangle is used.
    const auto noSprite = wt::ComputeImagePart(wide, {0, 0}, {ImageType::Simple, {}, {}, 1.0f, true});
    EXPECT_EQ(noSprite->rect, wide);
}

class ImageDrawing : public UiScene {};

TEST_F(ImageDrawing, ImagesDrawTheirFilledPartInScreenPixels) {
    ui.SetScreenSize({960, 540});  // half the reference size: every unit is half a pixel
    wt::Image& bar = ImageAt(Canvas(), "Bar", {100, 100}, {400, 50});
    bar.type = ImageType::Filled;
    bar.fillAmount = 0.5f;
    bar.color = wt::Color{0, 1, 0, 1};
    const wt::UiDrawList list = ui.BuildDrawList();
    ASSERT_EQ(list.quads.size(), 1u);
    const wt::UiQuad& quad = list.quads.front();
    EXPECT_EQ(quad.corners[0], glm::vec2(50, 50));
    // Half of 400 units is 200, which is 100 pixels at this scale: x runs from 50 to 150. The full
    // height of 50 units becomes 25 pixels.
    EXPECT_EQ(quad.corners[2], glm::vec2(150, 75));
    EXPECT_EQ(quad.uvs[2], glm::vec2(0.5f, 1.0f));
    EXPECT_EQ(quad.color, (wt::Color{0, 1, 0, 1}));
    EXPECT_EQ(quad.clip, (UiRect{{0, 0}, {960, 540}}));
}

// Rounded corners stay round: the corners keep their drawn size, only the middle stretches.
TEST(ImageGeometry, SlicedImagesKeepTheirBordersAndShrinkThemOnlyWhenTooSmall) {
    const struct {
        const char* name;
        UiRect rect;
        float drawnBorder;
    } cases[] = {
        {"wide", {{0, 0}, {400, 100}}, 24.0f},
        {"too small for two borders", {{10, 10}, {40, 30}}, 10.0f},
    };
    for (const auto& c : cases) {
        // A 16-pixel border drawn at 1.5 is 24. The small rectangle is 30 by 20 and cannot hold
        // two of those, so the border drops to half its shorter side, 10. The texture cuts stay at
        // 16 / 64 = 0.25 and 0.75 in both cases.
        const auto parts = wt::SlicedImageParts(c.rect, {64, 64}, 16.0f, 1.5f);
        const UiRect& topLeft = parts[0].rect;
        const UiRect& bottomRight = parts[8].rect;
        EXPECT_FLOAT_EQ(topLeft.width(), c.drawnBorder) << c.name;
        EXPECT_FLOAT_EQ(topLeft.height(), c.drawnBorder) << c.name;
        EXPECT_EQ(topLeft.min, c.rect.min) << c.name;
        EXPECT_EQ(bottomRight.max, c.rect.max) << c.name;
        // Part 4 is the middle and takes what the borders leave: 400 - 48 = 352, or 30 - 20 = 10.
        EXPECT_FLOAT_EQ(parts[4].rect.width(), c.rect.width() - 2.0f * c.drawnBorder) << c.name;
        EXPECT_FLOAT_EQ(parts[0].uv.max.x, 0.25f) << c.name;
        EXPECT_FLOAT_EQ(parts[8].uv.min.y, 0.75f) << c.name;
    }
}

}  // namespace
}  // namespace washtown::testing
