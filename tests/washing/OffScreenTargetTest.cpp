/*
 * Checks how world positions become screen markers: a box for a target in view, an arrow at the
 * screen edge for one out of view. The fixture sets up a camera and a marker layer, and Target
 * places objects that register with that layer when enabled. One test calls the projection
 * functions directly. The others run a frame and read the markers the layer has built, so a change
 * to a target shows up in the markers after the next frame.
 */
#include <numbers>

#include "platform/offscreen/OffScreenIndicator.h"
#include "platform/offscreen/ScreenProjection.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "support/HeadlessWorld.h"
#include "washing/OffScreenTarget.h"

namespace washtown::testing {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const glm::vec2 kScreen{800.0f, 600.0f};

// A camera at the origin looking along +Z and the marker layer drawing through it.
class OffScreen : public HeadlessWorld {
protected:
    OffScreen() {
        camera = &world.CreateObject("Camera").AddComponent<wt::Camera>();
        layer = &world.CreateObject("Indicator panel").AddComponent<wt::OffScreenIndicator>();
        layer->screenSize = kScreen;
        layer->edgeMargin = 20.0f;
        // The layer gets a frame to start listening before a test adds targets. The last test
        // shows that a target enabled earlier is not drawn.
        Frames(1);
    }

    OffScreenTarget& Target(const glm::vec3& position) {
        wt::GameObject& object = world.CreateObject("Target");
        object.transform().SetPosition(position);
        return object.AddComponent<OffScreenTarget>();
    }

    wt::Camera* camera = nullptr;
    wt::OffScreenIndicator* layer = nullptr;
};

TEST_F(OffScreen, ProjectsTargetsInFrontBehindAndBesideTheCamera) {
    struct Case {
        const char* where;
        glm::vec3 position;
        bool onScreen;
        glm::vec2 markerAt;  // box centre or arrow position
        float angle;
    };
    // On an 800 by 600 screen with a margin of 20, arrows run from 20 to 780 across and from 20 to
    // 580 up, around the centre at 400, 300. Angles are in radians: 0 points right, pi / 2 up, pi
    // left and -pi / 2 down. A target straight behind has no sideways direction to show, and its
    // arrow goes to the bottom edge.
    const Case cases[] = {
        {"straight ahead", {0, 0, 10}, true, {400, 300}, 0.0f},
        {"ahead, off to the right", {50, 0, 10}, false, {780, 300}, 0.0f},
        {"beside, on the left", {-10, 0, 0}, false, {20, 300}, kPi},
        {"above, in front", {0, 40, 5}, false, {400, 580}, kPi / 2},
        {"behind, to the right", {10, 0, -10}, false, {780, 300}, 0.0f},
        {"straight behind", {0, 0, -10}, false, {400, 20}, -kPi / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const wt::ScreenProjection p = wt::ProjectToScreen(*camera, kScreen, c.position);
        EXPECT_EQ(p.onScreen, c.onScreen);
        // A point in view is compared by its own pixel. For the others the projection is first
        // moved to the edge, using the same margin the fixture gives the layer.
        const glm::vec2 at = c.onScreen ? p.pixel : wt::ArrowAtScreenEdge(p, kScreen, 20.0f).position;
        EXPECT_NEAR(at.x, c.markerAt.x, 0.01f);
        EXPECT_NEAR(at.y, c.markerAt.y, 0.01f);
        if (!c.onScreen) {
            EXPECT_NEAR(wt::ArrowAtScreenEdge(p, kScreen, 20.0f).angle, c.angle, 1e-4f);
        }
    }
}

TEST_F(OffScreen, MarksABoxInViewAndAnEdgeArrowOutOfViewWithColourAndDistance) {
    OffScreenTarget& ahead = Target({0, 0, 10});
    ahead.targetColor = {0.0f, 1.0f, 0.0f, 1.0f};
    OffScreenTarget& behind = Target({0, 0, -12.5f});
    behind.needDistanceText = false;
    Frames(1);
    // The markers are indexed below, so the test has to stop here if there are not two of them.
    ASSERT_EQ(layer->markers().size(), 2u);
    const wt::IndicatorMarker& box = layer->markers()[0];
    EXPECT_EQ(box.kind, wt::MarkerKind::Box);
    EXPECT_EQ(box.color, ahead.targetColor);
    EXPECT_EQ(box.distanceText, "10m");
    EXPECT_EQ(box.size, glm::vec2(layer->boxSize));
    const wt::IndicatorMarker& arrow = layer->markers()[1];
    EXPECT_EQ(arrow.kind, wt::MarkerKind::Arrow);
    // Nobody sets a colour on the target behind, so this red is the component's default.
    EXPECT_EQ(arrow.color, (wt::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(arrow.distanceText, "");
    ASSERT_TRUE(behind.indicator.has_value());
    EXPECT_EQ(behind.indicator->kind, wt::MarkerKind::Arrow);
    EXPECT_FLOAT_EQ(behind.GetDistanceFromCamera({0, 0, 0}), 12.5f);

    // Each target loses just the marker kind it is using at the moment: the one in view its box,
    // the one behind its arrow. That leaves the layer with nothing to draw.
    ahead.needBoxIndicator = false;
    behind.needArrowIndicator = false;
    Frames(1);
    EXPECT_TRUE(layer->markers().empty());
    EXPECT_FALSE(ahead.indicator.has_value());
}

TEST_F(OffScreen, AModelPartIsMarkedAtTheMiddleOfItsMeshNotAtItsOrigin) {
    // A part whose origin is the model's, on the ground, with its mesh well above and ahead.
    wt::GameObject& part = world.CreateObject("Bonnet");
    // Inactive until the mesh is in place, so the target does not become active on a part without
    // one.
    part.SetActive(false);
    part.transform().SetPosition({0, -2, 10});
    auto mesh = std::make_shared<wt::Mesh>();
    // The mesh spans -1 to 1, 1.5 to 2.5 and 1 to 3, so its middle is (0, 2, 2). With the part at
    // (0, -2, 10) that lands on (0, 0, 12): straight ahead and 12 m away. The part's origin would
    // be marked lower on the screen and nearer.
    mesh->positions = {{-1, 1.5f, 1}, {1, 2.5f, 3}, {0, 2, 2}};
    part.AddComponent<wt::MeshFilter>().mesh = mesh;
    OffScreenTarget& target = part.AddComponent<OffScreenTarget>();
    part.SetActive(true);
    Frames(1);
    EXPECT_EQ(target.MarkedPoint(), glm::vec3(0, 0, 12));
    ASSERT_EQ(layer->markers().size(), 1u);
    EXPECT_EQ(layer->markers()[0].kind, wt::MarkerKind::Box);
    EXPECT_NEAR(layer->markers()[0].position.y, 300.0f, 0.01f) << "level with the camera, where the mesh is";
    EXPECT_EQ(layer->markers()[0].distanceText, "12m");
}

TEST_F(OffScreen, EnablingAndDisablingAddsAndDropsTheTarget) {
    OffScreenTarget& target = Target({0, 0, 10});
    Frames(1);
    EXPECT_EQ(layer->markers().size(), 1u);
    target.SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(layer->markers().empty());
    // The target leaves the layer's list as well, so it is dropped and not merely left undrawn.
    EXPECT_TRUE(layer->targets().empty());
    target.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(layer->markers().size(), 1u);
}

TEST_F(OffScreen, ATargetEnabledBeforeAnyLayerListensIsDrawnOnlyOnceReEnabled) {
    // With the fixture's own layer gone, nobody is listening at the moment the early target is
    // enabled.
    world.Destroy(layer->gameObject());
    Frames(1);
    OffScreenTarget& early = Target({0, 0, 10});
    auto& late = world.CreateObject("Late panel").AddComponent<wt::OffScreenIndicator>();
    Frames(1);
    EXPECT_TRUE(late.markers().empty());
    // Going off and on again announces the target once more, now that the late layer is there to
    // hear it.
    early.SetEnabled(false);
    early.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(late.markers().size(), 1u);
}

}  // namespace
}  // namespace washtown::testing
