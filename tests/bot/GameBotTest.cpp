#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/EditedScene.h"
#include "support/RunExecutable.h"
#include "support/ScratchDirectory.h"

namespace washtown::testing {
namespace {

std::string Saved(const std::string& key, const std::string& dataDir) {
    const ExecutableRun run = RunExecutable("prefs get " + key + dataDir);
    return run.exitCode == 0 ? run.output.substr(0, run.output.find('\n')) : "(missing)";
}

// From a first launch to the job and back home, through the game's own
// buttons: the consent question, the calendar's first day, the garage where
// 450 coins cover the second washer but no car, the town's job and the exit
// dialog. The next launch the same morning asks nothing and has nothing due.
// What the shelf's rules buy rests on the catalog's prices: the second
// washer at 300 coins, the second car at more than 150.
TEST(GameBot, PlaysFromFirstLaunchThroughTheGarageToAJobAndHome) {
    const std::filesystem::path data = std::filesystem::path(::testing::TempDir()) / "washtown-game-bot";
    std::filesystem::remove_all(data);
    const std::string dataDir = " --data-dir '" + data.string() + "'";
    ASSERT_EQ(RunExecutable("prefs set Coin 350" + dataDir).exitCode, 0);

    const ExecutableRun first = RunExecutable("--headless --autoplay --jobs 1 --clock 2026-12-24T09:00:00" + dataDir);
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("autoplay: job 1 of 1: 'Wash Maria's hatchback' complete"), std::string::npos)
        << first.output;
    EXPECT_NE(first.output.find("autoplay: whole game played in "), std::string::npos) << first.output;
    for (const char* step : {"1 of 1 jobs", "consent accepted", "daily reward claimed (+100 coins)", "bought Jet Stream,",
                             "played with Jet Stream and Dash Hatch", "home and quit"})
        EXPECT_NE(first.output.find(step), std::string::npos) << step << "\n" << first.output;
    EXPECT_EQ(Saved("Weapon_2", dataDir), "1");
    EXPECT_EQ(Saved("Vehicle_2", dataDir), "(missing)");
    EXPECT_EQ(Saved("Level_1", dataDir), "1");
    EXPECT_EQ(Saved("LastReward", dataDir), "1");

    // Cut short in the town: it says so and fails, after the menus asked nothing.
    const ExecutableRun second =
        RunExecutable("--headless --autoplay --jobs 1 --frames 3000 --clock 2026-12-24T10:00:00" + dataDir);
    EXPECT_EQ(second.exitCode, 1) << second.output;
    for (const char* step : {"whole game NOT played in 3000 frames: 0 of 1 jobs", "consent not asked",
                             "no daily reward due", "nothing affordable", "played with Jet Stream and Dash Hatch"})
        EXPECT_NE(second.output.find(step), std::string::npos) << step << "\n" << second.output;
    std::filesystem::remove_all(data);
}

// A job the wash bot gives up ends the whole game there: its line says so,
// the summary says where it stopped, and the run fails without waiting out its frames.
TEST(GameBot, StopsAndFailsAtAJobTheWashBotGivesUp) {
    const EditedScene town = UnwashableTown("GamePlay Theme 1");
    const ScratchDirectory data("washtown-game-bot-gives-up");
    const std::string dataDir = " --data-dir '" + data.path().string() + "'";

    const ExecutableRun run = RunExecutable("--headless --autoplay --jobs 2 --clock 2026-12-24T09:00:00" + dataDir);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("autoplay: job 1 of 2: '"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("' NOT complete: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("gave up on '"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("autoplay: whole game NOT played in "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(", stopped there"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("job 2 of 2"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace washtown::testing
