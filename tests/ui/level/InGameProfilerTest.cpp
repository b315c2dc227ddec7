/*
 * Tests the profiler overlay by publishing counter samples by hand and reading back the averages
 * and the text it builds. The fixture puts the text and the overlay on one object and takes the
 * profiler of the same world, so a published value reaches the overlay's recorders. Most checks
 * call the overlay directly without stepping a frame, which keeps real measurements out of the
 * expected numbers.
 */
#include <gtest/gtest.h>

#include <regex>

#include "platform/profiling/Profiler.h"
#include "support/HeadlessWorld.h"
#include "ui/level/InGameProfiler.h"

namespace washtown::testing {
namespace {

class InGameProfilerOverlay : public HeadlessWorld {
protected:
    InGameProfilerOverlay() {
        wt::GameObject& object = world.CreateObject("Profiler");
        text = &object.AddComponent<wt::Text>();
        overlay = &object.AddComponent<InGameProfiler>();
        overlay->text_Profiler = text;
    }
    wt::Profiler& profiler = wt::Profiler::Of(world);
    wt::Text* text = nullptr;
    InGameProfiler* overlay = nullptr;
};

TEST_F(InGameProfilerOverlay, FrameAverageDividesByTheCapacityWhileFewerSamplesExist) {
    for (const std::int64_t ns : {3'000'000, 6'000'000, 6'000'000}) profiler.Publish("Main Thread", ns);
    // Three samples sum to 15,000,000 ns, and dividing by the capacity of 15 rather than by 3
    // gives 1,000,000 ns, shown as 1.0 ms.
    EXPECT_DOUBLE_EQ(InGameProfiler::GetRecorderFrameAverage(overlay->mainThreadTimeRecorder), 15'000'000.0 / 15);
    EXPECT_EQ(overlay->ProfilerText().substr(0, 22), "Frame Time: 1.0 ms\nGC ");

    for (int i = 0; i < 20; ++i) profiler.Publish("Main Thread", 2'000'000 + i);
    // The last 15 of the 20 values end in 5 to 19, whose mean is 12.
    EXPECT_DOUBLE_EQ(InGameProfiler::GetRecorderFrameAverage(overlay->mainThreadTimeRecorder), 2'000'012.0)
        << "only the last 15 samples count";
    EXPECT_DOUBLE_EQ(InGameProfiler::GetRecorderFrameAverage(wt::ProfilerRecorder{}), 0.0);
}

TEST_F(InGameProfilerOverlay, RenderLinesAreLeftOutWithoutARenderer) {
    // One byte short of 6 MB must still read 5 MB, so the division rounds down.
    profiler.Publish("GC Reserved Memory", 5 * 1048576 + 1048575);
    profiler.Publish("System Used Memory", 300 * 1048576);
    EXPECT_EQ(overlay->ProfilerText(), "Frame Time: 0.0 ms\nGC Memory: 5 MB\nSystem Memory: 300 MB\n");

    profiler.Publish("SetPass Calls Count", 12);
    profiler.Publish("Draw Calls Count", 40);
    profiler.Publish("Vertices Count", 123456);
    EXPECT_EQ(overlay->ProfilerText(),
              "Frame Time: 0.0 ms\nGC Memory: 5 MB\nSystem Memory: 300 MB\nSetPass Calls: 12\nDraw Calls: 40\nVertices: 123456\n");
}

TEST_F(InGameProfilerOverlay, EveryFrameRewritesTheTextFromLiveCounters) {
    Frames(3);
    // System memory must start with a non-zero digit, which proves a live reading, while GC memory
    // may be 0.
    EXPECT_TRUE(std::regex_match(text->text, std::regex("Frame Time: \\d+\\.\\d ms\nGC Memory: \\d+ MB\nSystem Memory: [1-9]\\d* MB\n")))
        << text->text;
}

TEST_F(InGameProfilerOverlay, DisablingDisposesTheRecorders) {
    profiler.Publish("Draw Calls Count", 1);
    EXPECT_TRUE(overlay->drawCallsRecorder.Valid());
    overlay->SetEnabled(false);
    EXPECT_FALSE(overlay->drawCallsRecorder.Valid());
    EXPECT_EQ(overlay->mainThreadTimeRecorder.Capacity(), 0);
    overlay->SetEnabled(true);
    // Enabling again must give back the full capacity but none of the old samples.
    EXPECT_EQ(overlay->mainThreadTimeRecorder.Capacity(), 15);
    EXPECT_EQ(overlay->mainThreadTimeRecorder.Count(), 0) << "a fresh recording";
}

}  // namespace
}  // namespace washtown::testing
