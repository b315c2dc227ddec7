#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "support/EditedScene.h"
#include "support/RunExecutable.h"
#include "support/TownDataDirectory.h"

namespace washtown::testing {
namespace {

constexpr float kGameSecondsToArrive = 90.0f;  // the bot gets there in about 35 s today
constexpr float kStopsWithin = 7.0f;           // metres from the target where the car halts

// The headless run plays the whole road: walking, the door trigger, the
// timed boarding, the vehicle physics on the navigator's route, the halt and
// the timed leaving all have to work for it to finish.
TEST(DriveBot, WalksToTheCarDrivesTheRouteAndGetsOutHeadless) {
    const ExecutableRun run = RunExecutable("--headless --scene DriveSandbox --autoplay --frames 9000");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::size_t line = run.output.find("autoplay: arrived and got out after ");
    ASSERT_NE(line, std::string::npos) << run.output;
    float seconds = 0.0f, left = 0.0f, driven = 0.0f;
    int frames = 0;
    ASSERT_EQ(std::sscanf(run.output.c_str() + line,
                          "autoplay: arrived and got out after %f s of game time, %d frames, car %f m from the target, %f m driven",
                          &seconds, &frames, &left, &driven),
              4)
        << run.output;
    EXPECT_LT(seconds, kGameSecondsToArrive);
    EXPECT_LT(left, kStopsWithin);
    EXPECT_GT(driven, 150.0f);  // it took the roads, the target is 150 m away as the crow flies
}

TEST(DriveBot, ARunCutShortSaysHowFarTheCarIsAndFails) {
    const ExecutableRun run = RunExecutable("--headless --scene DriveSandbox --autoplay --frames 30");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("autoplay: NOT arrived after 0.50 s of game time, 30 frames, car "), std::string::npos)
        << run.output;
}

// Left on the downtown's pavement with a lamp post at its nose and the first
// stretch of its route behind the café front, the car used to back out a
// metre and nose in again for good. Held by the same thing again, it backs
// out farther and steers past one side of it, then the other.
TEST(DriveBot, GetsClearOfWhatHoldsItAgainAndAgain) {
    const EditedScene town("GamePlay Theme 1", [](nlohmann::json& scene) {
        nlohmann::json& spawn = EditedScene::Object(scene, "Vehicle spawn");
        spawn["position"] = {-16.2, 0.1, 9.2};
        spawn["rotation"] = {{"euler", {0, 285, 0}}};
    });
    const TownDataDirectory data("washtown-drive-bot-pinned", {2, 3, 4, 5, 6, 7, 8});  // Maria's job is the one left

    const ExecutableRun run = RunExecutable("--headless --scene 'GamePlay Theme 1' --autoplay --jobs 1 --frames 20000" + data.Flag());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("'Wash Maria's hatchback' complete: drove: car "), std::string::npos) << run.output;
}

}  // namespace
}  // namespace washtown::testing
