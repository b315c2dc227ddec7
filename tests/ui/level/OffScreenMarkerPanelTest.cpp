/*
 * Tests how marked surfaces become markers on the screen. The indicator works from the camera, and
 * the panel component hands its results to the marker layer, whose list the tests read. One test
 * follows the markers through a job, from switched off to drawn to removed as surfaces are
 * reported. The other calls the conversion from screen pixels to layout units directly. SetUpPanel
 * has to be called first, because the pointers are null until then.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/MissionRig.h"
#include "ui/level/OffScreenMarkerPanel.h"

namespace washtown::testing {
namespace {

// Three marked surfaces in front of a camera, and the marker panel on a canvas.
class MarkerPanel : public MissionRig {
protected:
    void SetUpPanel() {
        wt::GameObject& eye = world.CreateObject("Camera");
        eye.transform().SetPosition({3.0f, 1.0f, -10.0f});
        eye.AddComponent<wt::Camera>();
        indicator = &world.CreateObject("Indicator").AddComponent<wt::OffScreenIndicator>();
        indicator->camera = eye.GetComponent<wt::Camera>();
        wt::GameObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<wt::Canvas>();
        wt::GameObject& layer = world.CreateObject("Markers", &canvas.transform());
        auto& rect = layer.AddComponent<wt::RectTransform>();
        // Anchors at the opposite corners with no extra size stretch the layer over the whole
        // canvas, so its rect can stand for the screen in the conversion test.
        rect.anchorMin = {0.0f, 0.0f};
        rect.anchorMax = {1.0f, 1.0f};
        rect.sizeDelta = {0.0f, 0.0f};
        markers = &layer.AddComponent<wt::ScreenMarkers>();
        // The panel shares its object with the markers and the rect, and needs the indicator as
        // its source.
        layer.AddComponent<OffScreenMarkerPanel>().indicator = indicator;
    }
    std::size_t Drawn() const { return markers->markers.size(); }

    wt::OffScreenIndicator* indicator = nullptr;
    wt::ScreenMarkers* markers = nullptr;
};

TEST_F(MarkerPanel, DirtySurfacesAreMarkedAndEachMarkerGoesWithItsSurface) {
    SetUpPanel();
    Build(3);
    // As in the scenes, markers start switched off and the job switches them on.
    for (Surface& s : surfaces_) s.object->GetComponent<OffScreenTarget>()->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(Drawn(), 0u);

    mission->Begin();
    Frames(2);
    ASSERT_EQ(Drawn(), 3u);
    for (const wt::ScreenMarker& marker : markers->markers) EXPECT_EQ(marker.kind, wt::ScreenMarker::Kind::Box);

    // The middle surface goes first and the outer two follow, so the count drops from 3 to 2 and
    // then to 0, independent of the order they were built in.
    Report(surfaces_[1], 100, 100);
    Frames(2);
    EXPECT_EQ(Drawn(), 2u);
    Report(surfaces_[0], 100, 100);
    Report(surfaces_[2], 100, 100);
    Frames(2);
    EXPECT_EQ(Drawn(), 0u);
}

TEST_F(MarkerPanel, ScreenPixelsBecomeLayoutUnitsWithYDown) {
    SetUpPanel();
    Frames(1);
    const wt::UiRect whole = markers->GetComponent<wt::RectTransform>()->rect();
    // A marker at pixel (0, 0) with an angle of 1 radian, which must come out as about 57.3
    // degrees.
    wt::IndicatorMarker arrow{wt::MarkerKind::Arrow, {0.0f, 0.0f}, {48.0f, 48.0f}, 1.0f, {}, "12 m"};
    const glm::vec2 screen(wt::UiSystem::Of(world).screenSize());
    const wt::ScreenMarker shown = ToScreenMarker(arrow, *markers, screen.y);
    EXPECT_EQ(shown.kind, wt::ScreenMarker::Kind::Arrow);
    EXPECT_NEAR(shown.edgePosition.x, whole.min.x, 1e-3f);  // bottom left of the screen
    // Pixels count up from the bottom and layout units down from the top, so pixel y = 0 lands on
    // the largest layout y.
    EXPECT_NEAR(shown.edgePosition.y, whole.max.y, 1e-3f);
    EXPECT_FLOAT_EQ(shown.angleDegrees, glm::degrees(1.0f));
    EXPECT_EQ(shown.distanceText, "12 m");
}

}  // namespace
}  // namespace washtown::testing
