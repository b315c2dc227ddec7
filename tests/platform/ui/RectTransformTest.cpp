/*
 * Checks how anchors, pivot, offset and size become a place on the canvas and then on the screen.
 * Each test builds a small tree under the fixture's canvas, changes fields on it and reads the
 * result back, in layout units through rect() or in pixels through Geometry().ScreenBounds(). Y
 * grows downwards in both. The last test also compares raycasts and drawn corners with those
 * bounds, so that drawing and hits agree.
 */
#include <gtest/gtest.h>

#include "support/UiScene.h"

namespace washtown::testing {
namespace {

class RectLayout : public UiScene {};

// Compares with a tolerance, since scaled and rotated edges come out of float arithmetic; `what`
// names the case when an edge is off.
void ExpectRect(const wt::UiRect& actual, const wt::UiRect& expected, const char* what) {
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(actual.min[k], expected.min[k], 1e-3f) << what;
        EXPECT_NEAR(actual.max[k], expected.max[k], 1e-3f) << what;
    }
}

TEST_F(RectLayout, AnchorsPivotAndOffsetsPlaceElementsInTheirParent) {
    wt::GameObject& canvas = Canvas();
    wt::RectTransform& panel = Rect(canvas, "Panel", {100, 100}, {800, 400});

    wt::RectTransform& centred = Rect(panel.gameObject(), "Centred", {0, 0}, {200, 100});
    // The panel spans 100 to 900 by 100 to 500, so anchors at 0.5 meet at (500, 300), and half of
    // 200x100 on each side gives the expected rect.
    centred.anchorMin = centred.anchorMax = centred.pivot = glm::vec2(0.5f);
    ExpectRect(centred.rect(), {{400, 250}, {600, 350}}, "centred");

    wt::RectTransform& stretched = Rect(panel.gameObject(), "Stretched", {0, 0}, {-20, -20});
    // With the anchors apart, the size is added to the span between them: 800 - 20 by 400 - 20 is
    // 780x380, which the middle pivot centres.
    stretched.anchorMax = glm::vec2(1.0f);
    stretched.pivot = glm::vec2(0.5f);
    ExpectRect(stretched.rect(), {{110, 110}, {890, 490}}, "stretched with a 10 unit inset");

    wt::RectTransform& corner = Rect(panel.gameObject(), "Corner", {-10, 10}, {50, 50});
    corner.anchorMin = corner.anchorMax = glm::vec2(1.0f, 0.0f);
    // The anchors meet at (900, 100), the offset moves that to (890, 110), and this pivot makes it
    // the element's own top right corner.
    corner.pivot = glm::vec2(1.0f, 0.0f);
    ExpectRect(corner.rect(), {{840, 110}, {890, 160}}, "top right corner");

    corner.SetSize(0, 120);
    EXPECT_FLOAT_EQ(corner.rect().width(), 120.0f);
    // The anchors gave a height of 380, so SetSize must set the resulting size and not the amount
    // added to the anchor span.
    stretched.SetSize(1, 100);
    EXPECT_FLOAT_EQ(stretched.rect().height(), 100.0f) << "whatever the anchors";
}

TEST_F(RectLayout, TheCanvasScalesTheReferenceLayoutAndKeepsToTheSafeArea) {
    wt::GameObject& canvas = Canvas();
    wt::RectTransform& full = Rect(canvas, "Full", {0, 0}, {0, 0});
    full.anchorMax = glm::vec2(1.0f);

    ui.SetScreenSize({2400, 1080});  // a wider phone: 1.25 times as wide, as high
    auto& settings = *canvas.GetComponent<wt::Canvas>();
    settings.matchWidthOrHeight = 1.0f;
    EXPECT_FLOAT_EQ(settings.scaleFactor(), 1.0f);
    ExpectRect(full.Geometry().ScreenBounds(), {{0, 0}, {2400, 1080}}, "full screen");
    // At 0 the scale follows the width, 2400 / 1920 = 1.25; at 0.5 it is the geometric mean of
    // 1.25 and 1, about 1.118.
    settings.matchWidthOrHeight = 0.0f;
    EXPECT_FLOAT_EQ(settings.scaleFactor(), 1.25f);
    settings.matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(settings.scaleFactor(), std::sqrt(1.25f), 1e-5f);

    ui.SetScreenSize({960, 540});
    ui.SetSafeArea(wt::UiRect{{40, 0}, {920, 540}});
    // Both screen ratios are now 0.5, so the pixel edges 40 and 920 become layout units 80 and
    // 1840.
    ExpectRect(full.rect(), {{80, 0}, {1840, 1080}}, "layout units inside the safe area");
    ExpectRect(full.Geometry().ScreenBounds(), {{40, 0}, {920, 540}}, "screen pixels");
    settings.respectSafeArea = false;
    ExpectRect(full.Geometry().ScreenBounds(), {{0, 0}, {960, 540}}, "ignoring the safe area");
}

TEST_F(RectLayout, ScaleAndRotationTurnAboutThePivotForDrawingAndHits) {
    wt::GameObject& canvas = Canvas();
    wt::Image& image = ImageAt(canvas, "Spun", {500, 500}, {200, 100});
    image.GetComponent<wt::RectTransform>()->pivot = glm::vec2(0.5f);
    image.transform().localScale = glm::vec3(2.0f, 2.0f, 1.0f);
    ExpectRect(image.GetComponent<wt::RectTransform>()->Geometry().ScreenBounds(), {{300, 400}, {700, 600}}, "scaled twice");

    image.transform().SetLocalEulerAngles({0, 0, 90});
    ExpectRect(image.GetComponent<wt::RectTransform>()->Geometry().ScreenBounds(), {{400, 300}, {600, 700}}, "a quarter turn");
    // (500, 320) lies only inside the turned rect and (320, 500) only inside the unturned one, so
    // a raycast that ignored the rotation would fail both checks.
    EXPECT_EQ(ui.Raycast({500, 320}).size(), 1u);
    EXPECT_TRUE(ui.Raycast({320, 500}).empty());
    const auto corners = ui.BuildDrawList().quads.at(0).corners;
    EXPECT_NEAR(corners[0].x, 400.0f, 1e-3f) << "anticlockwise: the top left corner swings down to the left";
    EXPECT_NEAR(corners[0].y, 700.0f, 1e-3f);
}

}  // namespace
}  // namespace washtown::testing
