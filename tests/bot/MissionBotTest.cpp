#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/RunExecutable.h"

namespace washtown::testing {
namespace {

// The headless run plays the real town and controller scene: the task bar's
// first job, the drive along the navigator's route into the checkpoint, the
// hand-over to first person at the washing spot, the spray and the completion.
TEST(MissionBot, TakesTheFirstJobFromTheTaskBarDrivesAndWashesItClean) {
    const std::filesystem::path data = std::filesystem::path(::testing::TempDir()) / "washtown-mission-bot";
    std::filesystem::remove_all(data);
    const std::string dataDir = " --data-dir '" + data.string() + "'";
    ASSERT_EQ(RunExecutable("prefs set TutorialCompleted 1" + dataDir).exitCode, 0);  // the opening ends at the task bar

    const ExecutableRun run = RunExecutable("--headless --scene 'GamePlay Theme 1' --autoplay --frames 12000" + dataDir);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("autoplay: job done after "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("'Wash Maria's hatchback' complete: drove, "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("washed 10 surfaces"), std::string::npos) << run.output;
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace washtown::testing
