#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/RunExecutable.h"

namespace washtown::testing {
namespace {

// A fresh data directory and a script file in a folder of the test's own (ctest runs tests side by side).
class AutomationFlow : public ::testing::Test {
protected:
    AutomationFlow() {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~AutomationFlow() override { std::filesystem::remove_all(folder); }

    std::string Script(const std::string& text) const {
        const std::filesystem::path file = folder / "script.txt";
        std::ofstream(file) << text;
        return "'" + file.string() + "'";
    }
    std::string DataDir() const { return " --data-dir '" + (folder / "data").string() + "'"; }

    // The answer lines of standard output, in order.
    static std::vector<std::string> Answers(const std::string& output) {
        std::vector<std::string> answers;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("ok ", 0) == 0 || line.rfind("fail ", 0) == 0 || line.rfind("error ", 0) == 0)
                answers.push_back(line);
        return answers;
    }

    // The lines of a script that are commands: not blank, not comments.
    static std::size_t CommandCount(const std::string& script) {
        std::size_t commands = 0;
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line);) commands += !line.empty() && line[0] != '#';
        return commands;
    }

    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) /
        ("washtown-automation-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

// A first launch played as a tester would: the consent question, the menu and
// its daily reward, a theme and the garage into the town, then pause and resume.
constexpr const char* kFirstLaunchToTheTown = R"(# first launch
wait until "Canvas/Consent" is active within 300 frames
tap "Canvas/Consent/Panel/Choices/Accept"
pref ConsentShown
wait until scene is Menu within 1200 frames
wait until "Sandbox Ad Overlay/Full-screen ad" is inactive within 1200 frames
wait until "Canvas/Daily Rewards/Window/Panel/Controls/Claim" is active within 120 frames
tap "Canvas/Daily Rewards/Window/Panel/Controls/Claim"
wait until "Canvas/Daily Rewards/Reward popup/Card/Collect row/Collect" is active within 300 frames
tap "Canvas/Daily Rewards/Reward popup/Card/Collect row/Collect"
wait until "Canvas/Daily Rewards/Window" is inactive within 300 frames
pref Coin
# a theme opens the garage: the washer, then the car
tap "Canvas/Main Menu/Themes/Theme 1"
wait until "Canvas/Inventory/Info card/Select" is active within 120 frames
wait 30 frames
tap "Canvas/Inventory/Info card/Select"
wait 30 frames
tap "Canvas/Inventory/Info card/Select"
wait until scene is "GamePlay Theme 1" within 1200 frames
wait until "Canvas/Pause" is active within 1200 frames
tap Canvas/Pause
wait until "Canvas/Dialogs/PauseUI" is active within 60 frames
wait until "Sandbox Ad Overlay/Full-screen ad" is inactive within 1200 frames
tap "Canvas/Dialogs/PauseUI/Card/Buttons/Resume"
wait until "Canvas/Dialogs/PauseUI" is inactive within 60 frames
wait until "Canvas/Pause" is active within 60 frames
)";

TEST_F(AutomationFlow, FirstLaunchThroughTheMenuIntoTheTownPausedAndResumed) {
    const ExecutableRun run = RunExecutable("--headless --automation " + Script(kFirstLaunchToTheTown) + DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> answers = Answers(run.output);
    ASSERT_EQ(answers.size(), CommandCount(kFirstLaunchToTheTown)) << "one answer a command:\n" << run.output;
    for (const std::string& answer : answers) EXPECT_EQ(answer.rfind("ok ", 0), 0u) << answer;
    EXPECT_EQ(answers[2], "ok 4: pref ConsentShown = 1");
    EXPECT_EQ(answers[10].rfind("ok 12: pref Coin = ", 0), 0u) << answers[10];
}

// The town after its opening, without a pointer: the keys pick the second job
// from the task bar, and Escape, the start button and the pause button each
// pause, with Escape, the east button and Return (on Resume) carrying on.
constexpr const char* kTownByKeysAndGamepad = R"(# town
wait until "Canvas/Task bar container" is active within 2400 frames
press key Down
press key Return
wait until "Canvas/Task status" is active within 30 frames
read GamePlayManager GamePlayManager.activeMission
press key Escape
wait until "Canvas/Dialogs/PauseUI" is active within 30 frames
press key Escape
wait until "Canvas/Dialogs/PauseUI" is inactive within 30 frames
press button Start
wait until "Canvas/Dialogs/PauseUI" is active within 30 frames
press button East
wait until "Canvas/Dialogs/PauseUI" is inactive within 30 frames
tap "Canvas/Pause"
wait until "Canvas/Dialogs/PauseUI" is active within 30 frames
press key Return
wait until "Canvas/Dialogs/PauseUI" is inactive within 30 frames
)";

TEST_F(AutomationFlow, TheTownsTaskBarAndPauseTakeKeysTheGamepadAndTheButton) {
    ASSERT_EQ(RunExecutable("prefs set TutorialCompleted 1" + DataDir()).exitCode, 0);  // the opening ends at the task bar
    // No interstitial to open with the pause screen: it would take the keys tried on the screen.
    std::ofstream(folder / "data" / "services.json")
        << R"({"directAds": {"failingUnits": ["sandbox-direct-interstitial-test", "sandbox-direct-interstitial-priority",)"
           R"( "sandbox-direct-interstitial"]}, "mediation": {"failingUnits": ["sandbox-mediation-interstitial"]}})";
    const ExecutableRun run =
        RunExecutable("--headless --scene 'GamePlay Theme 1' --automation " + Script(kTownByKeysAndGamepad) + DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> answers = Answers(run.output);
    ASSERT_EQ(answers.size(), CommandCount(kTownByKeysAndGamepad)) << "one answer a command:\n" << run.output;
    for (const std::string& answer : answers) EXPECT_EQ(answer.rfind("ok ", 0), 0u) << answer;
    EXPECT_NE(answers[4].find("Mission (2)"), std::string::npos) << "the second card's job: " << answers[4];
}

// Lines piped in are played as they come; the run ends with the input and its
// status says a command failed.
TEST_F(AutomationFlow, StandardInputIsPlayedUntilItEndsAndAFailureSetsTheStatus) {
    const std::string script = Script("wait until scene is Startup within 10 frames\n"
                                      "tap \"Canvas/Consent/Panel/Choices/Nowhere\"\n"
                                      "launch rocket\n"
                                      "wait 2 frames\n");
    const ExecutableRun run = RunExecutable("--headless --automation -" + DataDir() + " < " + script);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_EQ(Answers(run.output),
              (std::vector<std::string>{
                  "ok 1: wait until scene is Startup within 10 frames",
                  "fail 2: tap \"Canvas/Consent/Panel/Choices/Nowhere\": "
                  "no object Canvas/Consent/Panel/Choices/Nowhere",
                  "error 3: launch rocket: unknown command \"launch\" (tap, press, stick, trigger, mouse, wait, read, "
                  "screenshot, pref)",
                  "ok 4: wait 2 frames"}))
        << run.output;
}

TEST_F(AutomationFlow, AScriptThatCannotBeReadStopsBeforeTheGame) {
    const std::string missing = "'" + (folder / "none.txt").string() + "'";
    const ExecutableRun run = RunExecutable("--headless --automation " + missing + DataDir());
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("cannot read the script"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace washtown::testing
