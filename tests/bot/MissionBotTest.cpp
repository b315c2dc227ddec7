#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/EditedScene.h"
#include "support/RunExecutable.h"
#include "support/TownDataDirectory.h"

namespace washtown::testing {
namespace {

// The headless run plays the real town and controller scene: the task bar's
// first job, the drive along the navigator's route into the checkpoint, the
// hand-over to first person at the washing spot, the spray and the
// completion; then the level complete screen pays, DOUBLE IT! doubles that
// through the rewarded ad of the services the town started, Next loads the town
// again and the bot takes the next card of the list from where it stood and
// plays that one through as well.
TEST(MissionBot, PlaysTheFirstJobFromTheTaskBarThenTheNextAfterNext) {
    const std::filesystem::path data = std::filesystem::path(::testing::TempDir()) / "washtown-mission-bot";
    std::filesystem::remove_all(data);
    const std::string dataDir = " --data-dir '" + data.string() + "'";
    ASSERT_EQ(RunExecutable("prefs set TutorialCompleted 1" + dataDir).exitCode, 0);  // the opening ends at the task bar

    const ExecutableRun run = RunExecutable("--headless --scene 'GamePlay Theme 1' --autoplay --frames 20000" + dataDir);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("autoplay: 2 of 2 jobs done after "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("'Wash Maria's hatchback' complete: drove: car "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("washed 10 surfaces, paid 240 coins (doubled)"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find(" -1.0 m from the target"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("; 'Clean the Corner Café front' complete: drove: car "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("washed 3 surfaces, paid 360 coins (doubled)"), std::string::npos) << run.output;
    const ExecutableRun coins = RunExecutable("prefs get Coin" + dataDir);
    EXPECT_NE(coins.output.find("600"), std::string::npos) << "both rewards, doubled, land in the balance: " << coins.output;
    std::filesystem::remove_all(data);
}

// --jobs sets how many jobs a town opened on its own plays: one, and no Next.
TEST(MissionBot, PlaysAsManyJobsAsAsked) {
    const std::filesystem::path data = std::filesystem::path(::testing::TempDir()) / "washtown-mission-bot-jobs";
    std::filesystem::remove_all(data);
    const std::string dataDir = " --data-dir '" + data.string() + "'";
    ASSERT_EQ(RunExecutable("prefs set TutorialCompleted 1" + dataDir).exitCode, 0);

    const ExecutableRun run = RunExecutable("--headless --scene 'GamePlay Theme 1' --autoplay --jobs 1" + dataDir);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("autoplay: 1 of 1 jobs done after "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Theo's"), std::string::npos) << "no second job: " << run.output;
    std::filesystem::remove_all(data);
}

// A town whose every job is stored as done shows an empty task bar: the bot
// says so and fails at once instead of waiting there for its frames to run out.
TEST(MissionBot, EndsAndFailsAtATaskBarWithNoJobLeft) {
    const TownDataDirectory data("washtown-mission-bot-done", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});

    const ExecutableRun run = RunExecutable("--headless --scene 'GamePlay Theme 1' --autoplay --jobs 2 --frames 20000" + data.Flag());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("autoplay: 0 of 2 jobs done after "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("no job taken: no open job left on the task bar"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("20000 frames"), std::string::npos) << "ended at once: " << run.output;
}

// A job the wash bot gives up ends the run there, with its give-up lines, and
// the run fails: the second job asked for is never taken.
TEST(MissionBot, AJobTheWashBotGivesUpEndsTheRunAndFails) {
    const EditedScene town = UnwashableTown("GamePlay Theme 1");
    const TownDataDirectory data("washtown-mission-bot-gives-up", {});

    const ExecutableRun run = RunExecutable("--headless --scene 'GamePlay Theme 1' --autoplay --jobs 2" + data.Flag());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("autoplay: 0 of 2 jobs done after "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("' NOT complete: drove: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("gave up on '"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("; '"), std::string::npos) << "no second job: " << run.output;
}

}  // namespace
}  // namespace washtown::testing
