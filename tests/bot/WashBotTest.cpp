#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "support/RunExecutable.h"

namespace washtown::testing {
namespace {

constexpr float kGameSecondsToClean = 150.0f;  // the bot cleans the sandbox in under a minute today

// The headless run drives the real scene: look, walk, spray, paint, counters
// and the mission's completion cascade all have to work for it to finish.
TEST(WashBot, CleansTheSandboxHeadlessWithinItsTime) {
    const ExecutableRun run = RunExecutable("--headless --scene WashSandbox --autoplay --frames 12000");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::size_t line = run.output.find("autoplay: clean after ");
    ASSERT_NE(line, std::string::npos) << run.output;
    float seconds = 0.0f;
    int frames = 0, surfaces = 0;
    float progress = 0.0f;
    ASSERT_EQ(std::sscanf(run.output.c_str() + line, "autoplay: clean after %f s of game time, %d frames, %d surfaces, progress %f",
                          &seconds, &frames, &surfaces, &progress),
              4)
        << run.output;
    EXPECT_LT(seconds, kGameSecondsToClean);
    EXPECT_EQ(surfaces, 12);
    EXPECT_GE(progress, 0.99f);  // every surface passed its threshold
}

TEST(WashBot, ARunThatCannotFinishSaysWhatIsStillDirtyAndFails) {
    const ExecutableRun run = RunExecutable("--headless --scene WashSandbox --autoplay --frames 30");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("autoplay: NOT clean after 0.50 s of game time, 30 frames, 12 surfaces"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("autoplay: still dirty: Body"), std::string::npos) << run.output;
}

TEST(WashBot, ASceneWithoutAWashingJobIsRefused) {
    const ExecutableRun run = RunExecutable("--headless --scene Showroom --autoplay --frames 5");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("WashBot: the scene needs a mission"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace washtown::testing
