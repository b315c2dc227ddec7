/*
 * Checks how the renderer and the UI work together: the screen size the UI takes from the backend,
 * the batches it is drawn in and the profiler counters that result. Each test adds a renderer
 * first and then builds the same small canvas. The three setups differ in the backend: one that
 * draws, none at all, and one that has a size but no pixels.
 */
#include <gtest/gtest.h>

#include "platform/profiling/Profiler.h"
#include "platform/render/Renderer.h"
#include "platform/render/UiBatches.h"
#include "platform/ui/Text.h"
#include "support/CountingRenderBackend.h"
#include "support/UiScene.h"

namespace washtown::testing {
namespace {

class RendererUi : public UiScene {
protected:
    // The text sits between two images on purpose. Its glyphs use another texture, so the images
    // on either side cannot be merged into one batch.
    void Build() {
        wt::GameObject& canvas = Canvas();
        ImageAt(canvas, "Panel", {0, 0}, {400, 400});
        Rect(canvas, "Label", {0, 0}, {400, 100}).gameObject().AddComponent<wt::Text>().text = "Go";
        ImageAt(canvas, "Badge", {0, 200}, {100, 100});
    }
};

TEST_F(RendererUi, TheUiIsDrawnAtTheBackendsSizeAndCountedInBatches) {
    auto& renderer = world.AddSystem(std::make_unique<wt::Renderer>(world, std::make_unique<CountingRenderBackend>(glm::ivec2{960, 540})));
    Build();
    const wt::RenderFrame frame = renderer.Gather();
    EXPECT_EQ(ui.screenSize(), glm::ivec2(960, 540));
    // One quad for the panel, two for the letters of "Go" and one for the badge.
    ASSERT_EQ(frame.ui.quads.size(), 4u);
    EXPECT_EQ(frame.ui.quads[0].corners[2], glm::vec2(200, 200)) << "scaled to the backend's size";
    EXPECT_EQ(wt::BatchQuads(frame.ui).size(), 3u) << "panel, glyphs, badge: the texture changes twice";

    wt::Profiler& profiler = wt::Profiler::Of(world);
    Frames(1);
    EXPECT_EQ(renderer.stats().drawCalls, 1 + 3) << "the sky, then the UI batches";
    // Three vertices for the sky and four for each of the four UI quads.
    EXPECT_EQ(renderer.stats().vertices, 3u + 16u);
    EXPECT_TRUE(profiler.IsAvailable("Draw Calls Count"));
    EXPECT_TRUE(profiler.IsAvailable("Render Thread"));
}

TEST_F(RendererUi, ARendererThatDrawsNothingLeavesTheRenderCountersUnavailable) {
    world.AddSystem(std::make_unique<wt::Renderer>(world, nullptr));
    Build();
    wt::Profiler& profiler = wt::Profiler::Of(world);
    Frames(2);
    // This counter being present shows that the profiler is running, so the absence of the render
    // counters below comes from the renderer.
    EXPECT_TRUE(profiler.IsAvailable("Main Thread"));
    for (const char* counter : {"Render Thread", "SetPass Calls Count", "Draw Calls Count", "Vertices Count"})
        EXPECT_FALSE(profiler.IsAvailable(counter)) << counter;
}

TEST_F(RendererUi, WithoutPixelsNoFrameIsGatheredYetTheUiKeepsTheBackendsSize) {
    auto backend = std::make_unique<CountingRenderBackend>(glm::ivec2{960, 540}, false);
    // Taken before the move, which leaves the pointer empty. The backend itself lives on inside
    // the renderer, so the reference stays usable.
    CountingRenderBackend& counting = *backend;
    auto& renderer = world.AddSystem(std::make_unique<wt::Renderer>(world, std::move(backend)));
    Build();
    Frames(2);
    EXPECT_EQ(counting.drawnFrames, 0);
    EXPECT_EQ(renderer.stats().drawCalls, 0);
    EXPECT_EQ(ui.screenSize(), glm::ivec2(960, 540)) << "pointers still land where a drawn frame would put the UI";
}

}  // namespace
}  // namespace washtown::testing
