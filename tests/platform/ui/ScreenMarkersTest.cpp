/*
 * Checks what the marker layer adds to the draw list. A test hands a whole set of markers to
 * SetMarkers in layout units, builds the draw list and reads the quads back in screen pixels.
 * Quads are found by index, so the tests rely on a box giving four edge quads first, followed by
 * its distance text or by the next marker.
 */
#include <gtest/gtest.h>

#include "platform/ui/ScreenMarkers.h"
#include "support/UiScene.h"

namespace washtown::testing {
namespace {

class ScreenMarkerLayer : public UiScene {
protected:
    // The panel and the marker layer both fill the 1920x1080 layout from (0, 0), so marker
    // coordinates equal canvas coordinates and need no offset in the expected values.
    void SetUp() override {
        panel = &Rect(Canvas(), "OffScreenIndicatorPanel", {0, 0}, {1920, 1080}).gameObject();
        markers = &Rect(*panel, "Markers", {0, 0}, {1920, 1080}).gameObject().AddComponent<wt::ScreenMarkers>();
    }
    wt::GameObject* panel = nullptr;
    wt::ScreenMarkers* markers = nullptr;
};

TEST_F(ScreenMarkerLayer, BoxesOutlineVisibleTargetsAndArrowsPointToHiddenOnes) {
    ui.SetScreenSize({960, 540});  // half the reference: a layout unit is half a pixel
    wt::ScreenMarker box;
    box.box = wt::UiRect{{100, 100}, {200, 160}};
    box.color = wt::Color{1, 0, 0, 1};
    wt::ScreenMarker arrow;
    arrow.kind = wt::ScreenMarker::Kind::Arrow;
    arrow.edgePosition = {900, 270};
    arrow.angleDegrees = 90.0f;  // straight up
    arrow.color = wt::Color{0, 0, 1, 0.5f};
    markers->SetMarkers({box, arrow});

    const wt::UiDrawList list = ui.BuildDrawList();
    ASSERT_EQ(list.quads.size(), 5u) << "four edges of the box, one arrow";
    // Grows a rect over the four edge quads, taking corner 0 as the smallest point and corner 2 as
    // the largest; their union is the box at half size, (50, 50) to (100, 80).
    wt::UiRect outline{list.quads[0].corners[0], list.quads[0].corners[2]};
    for (int i = 0; i < 4; ++i) {
        outline.min = glm::min(outline.min, list.quads[static_cast<std::size_t>(i)].corners[0]);
        outline.max = glm::max(outline.max, list.quads[static_cast<std::size_t>(i)].corners[2]);
        EXPECT_EQ(list.quads[static_cast<std::size_t>(i)].color, box.color);
    }
    EXPECT_EQ(outline, (wt::UiRect{{50, 50}, {100, 80}}));
    const wt::UiQuad& tip = list.quads[4];
    EXPECT_EQ(tip.color, arrow.color);
    EXPECT_NEAR(tip.corners[0].x, 450.0f, 1e-3f);
    // Corner 0 of an arrow is its tip, half an arrow size from the centre. Y runs down, so
    // pointing up subtracts; the outer 0.5 turns layout units into pixels.
    EXPECT_NEAR(tip.corners[0].y, (270.0f - markers->arrowSize * 0.5f) * 0.5f, 1e-3f) << "the tip points up the screen";
    // The inverse of drawing: (450, 135) divided by the scale of 0.5 is (900, 270).
    EXPECT_EQ(markers->FromScreen({450, 135}), arrow.edgePosition) << "camera pixels into marker units";
}

TEST_F(ScreenMarkerLayer, DistanceTextsFollowTheirMarkerAndHidingThePanelHidesAll) {
    wt::ScreenMarker box;
    box.box = wt::UiRect{{500, 500}, {600, 600}};
    box.distanceText = "12m";
    markers->SetMarkers({box});
    const wt::UiDrawList list = ui.BuildDrawList();
    ASSERT_EQ(list.quads.size(), 7u) << "four edges and three glyphs";
    EXPECT_GT(list.quads[4].corners[0].y, 600.0f) << "the text sits below the box";

    // Only the ancestor is switched off; the markers stay set, yet neither edges nor glyphs may
    // reach the draw list.
    panel->SetActive(false);
    EXPECT_TRUE(ui.BuildDrawList().quads.empty());
}

}  // namespace
}  // namespace washtown::testing
