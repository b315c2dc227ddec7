/*
 * Runs whole automation scripts against a small headless scene and checks the answers line by
 * line, together with what the game saw. The AutomationScript fixture builds a button, a toggle
 * and a Ticker, and its Play method feeds a script to a new driver, wrapping each world step in
 * the driver's before and after calls. Ticker records the input it reads per frame, so tests can
 * compare the exact number of frames a command took. Clicks and the ticker's records build up over
 * a test, across calls of Play.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/automation/AutomationDriver.h"
#include "platform/engine/Reflection.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/ScopedPrefsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "support/UiScene.h"

namespace washtown::testing {

// Counts its frames in a reflected field and keeps what the game's input read each frame.
class Ticker : public wt::Component {
public:
    // Scripts reach these fields by name, as in "Clock Ticker.count". The recording vectors are
    // left out, so only the tests read them.
    static void Reflect(wt::TypeBuilder<Ticker>& t) { t.Field("count", &Ticker::count).Field("label", &Ticker::label); }
    int count = 0;
    std::string label = "idle";
    std::vector<bool> escapeHeld;
    int escapePresses = 0;
    std::vector<float> horizontal;

protected:
    void Update() override {
        ++count;
        // Adds one entry per update, so the length of the vector tells how many frames ran and
        // each index is a frame.
        escapeHeld.push_back(wt::Input::GetKey(wt::Key::Escape));
        // Counts the frames in which the key goes down, not those in which it is held; two presses
        // with no released frame between them would count as one.
        if (wt::Input::GetKeyDown(wt::Key::Escape)) ++escapePresses;
        horizontal.push_back(wt::Input::GetAxis("Horizontal"));
    }
};

namespace {

class AutomationScript : public UiScene {
protected:
    AutomationScript() {
        wt::InputSystem::Of(world);
        wt::GameObject& canvas = Canvas();
        // The two widgets stand apart so that neither covers the other, because a tap on a covered
        // widget fails. "Sound option" has a space in its name, so scripts have to quote it.
        play = &ImageAt(canvas, "Play", {100, 100}, {200, 80}).gameObject().AddComponent<wt::Button>();
        play->onClick.AddListener([this] { ++clicks; });
        sound = &ImageAt(canvas, "Sound option", {400, 100}, {80, 80}).gameObject().AddComponent<wt::Toggle>();
        ticker = &world.CreateObject("Clock").AddComponent<Ticker>();
    }

    // Plays the script a frame at a time, as the game's frame loop does; gives up after `frames`.
    std::vector<std::string> Play(const std::string& script, int frames = 60) {
        std::vector<std::string> answers;
        // A new driver for each call, so line numbers in the answers start again at 1. The
        // callback refers to the local answers, which are declared first and therefore outlive the
        // driver.
        wt::AutomationDriver driver(world, std::make_unique<wt::ScriptLines>(script),
                                    [&](const std::string& answer) { answers.push_back(answer); });
        for (int i = 0; i < frames && !driver.finished(); ++i) {
            // The order matters: the driver acts before the step so the game sees its input in
            // that same frame, and looks at the outcome after it.
            driver.BeforeFrame();
            world.Step(kFrame);
            driver.AfterFrame();
        }
        // Abandoning makes the driver answer for whatever is left, so a script that runs too long
        // shows up in the answers instead of just stopping.
        if (!driver.finished()) driver.Abandon("the test's frames ran out");
        succeeded = driver.succeeded();
        return answers;
    }

    // Preferences live in memory for the length of a test, so nothing is read from or written to a
    // player's saved ones.
    wt::ScopedPrefsStore prefs{wt::PrefsStore::OpenInMemory()};
    wt::Button* play = nullptr;
    wt::Toggle* sound = nullptr;
    Ticker* ticker = nullptr;
    int clicks = 0;
    bool succeeded = false;
};

using Answers = std::vector<std::string>;

TEST_F(AutomationScript, TapsGoThroughThePointerToTheWidgetUnderItsCentre) {
    EXPECT_EQ(Play("tap Canvas/Play\ntap \"Canvas/Sound option\"\nread \"Canvas/Sound option\" Toggle.isOn"),
              (Answers{"ok 1: tap Canvas/Play", "ok 2: tap \"Canvas/Sound option\"",
                       "ok 3: read \"Canvas/Sound option\" Toggle.isOn = true"}));
    // Exactly one click: the tap on the toggle must not reach the button as well.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(succeeded);
}

// A tap a player could not make fails, says why, and presses nothing.
TEST_F(AutomationScript, TapsAPlayerCouldNotMakeFailAndPressNothing) {
    // The arrange step runs just before its script and puts the scene into the state that makes
    // the tap impossible. It captures the fixture because it changes the fixture's own widgets.
    const struct {
        const char* script;
        std::function<void()> arrange;
        const char* answer;
    } cases[] = {
        {"tap Canvas/Pay", [] {}, "fail 1: tap Canvas/Pay: no object Canvas/Pay"},
        {"tap Canvas/Play", [this] { play->gameObject().SetActive(false); },
         "fail 1: tap Canvas/Play: it is not active"},
        {"tap Canvas/Play", [this] { play->SetInteractable(false); },
         "fail 1: tap Canvas/Play: it is not interactable"},
        {"tap Canvas/Play", [this] { ImageAt(*world.Find("Canvas"), "Dialog", {0, 0}, {600, 600}); },
         "fail 1: tap Canvas/Play: it is covered by Canvas/Dialog"},
        {"tap Clock", [] {}, "fail 1: tap Clock: it is not a button or toggle"},
    };
    for (const auto& c : cases) {
        c.arrange();
        EXPECT_EQ(Play(c.script), (Answers{c.answer}));
        EXPECT_EQ(clicks, 0) << c.answer;
        EXPECT_FALSE(succeeded) << c.answer;
        // Undoes whatever the row arranged, whichever row it was, then runs a frame, so that the
        // next row starts from a working button and its failure has a single cause.
        if (wt::GameObject* dialog = world.Find("Dialog")) world.Destroy(*dialog);
        play->gameObject().SetActive(true);
        play->SetInteractable(true);
        Frames(1);
    }
}

// Each press is held for its frames and let go for a frame, so two presses read as two.
TEST_F(AutomationScript, PressesHoldTheirFramesAndLetGoBeforeTheNext) {
    EXPECT_EQ(Play("press key Escape for 3 frames\npress key escape").size(), 2u);
    // Three frames held and one let go, then one held and one let go: a press without "for" lasts
    // a single frame. The lower-case key name in the second line works too.
    EXPECT_EQ(ticker->escapeHeld, (std::vector<bool>{true, true, true, false, true, false}));
    EXPECT_EQ(ticker->escapePresses, 2);
}

TEST_F(AutomationScript, SticksHoldTheirFramesAndCentreAfter) {
    EXPECT_EQ(Play("stick left 0.5 -1 for 2 frames\nwait 1 frame"),
              (Answers{"ok 1: stick left 0.5 -1 for 2 frames", "ok 2: wait 1 frame"}));
    // Three frames in all: the stick is centred again in the frame of the following wait and takes
    // no released frame of its own, unlike a key press.
    EXPECT_EQ(ticker->horizontal, (std::vector<float>{0.5f, 0.5f, 0.0f}));
}

TEST_F(AutomationScript, WaitsEndWhenTheFieldHoldsOrFailWhenTimeRunsOut) {
    // The first wait ends at a count of 5, the second gives up three frames later at 8, the third
    // holds at once, the fourth cannot be compared, and the fifth waits two frames for an object
    // that does not exist: 5 + 3 + 2 = 10.
    const Answers answers = Play("wait until Clock Ticker.count >= 5 within 10 frames\n"
                                 "wait until Clock Ticker.count == 100 within 3 frames\n"
                                 "wait until Clock Ticker.label == idle\n"
                                 "wait until Clock Ticker.label < 3\n"
                                 "wait until Clock/Hand is active within 2 frames");
    EXPECT_EQ(answers[0], "ok 1: wait until Clock Ticker.count >= 5 within 10 frames");
    EXPECT_EQ(answers[1], "fail 2: wait until Clock Ticker.count == 100 within 3 frames: not after 3 frames: it is 8");
    EXPECT_EQ(answers[2], "ok 3: wait until Clock Ticker.label == idle");
    EXPECT_EQ(answers[3], "fail 4: wait until Clock Ticker.label < 3: it is \"idle\", "
                          "and only numbers compare with <, <=, > or >=");
    EXPECT_EQ(answers[4], "fail 5: wait until Clock/Hand is active within 2 frames: "
                          "not after 2 frames: there is no such object");
    EXPECT_EQ(ticker->count, 10) << "the impossible comparison fails at once, without waiting";
}

TEST_F(AutomationScript, ALineNotUnderstoodIsAnsweredAndTheScriptGoesOn) {
    EXPECT_EQ(Play("jump\n\n# blank lines and comments get no answer\nwait 1 frame\npress key F13\n"
                   "read Clock Ticker.colour\nread Clock Button.interactable"),
              (Answers{"error 1: jump: unknown command \"jump\" "
                       "(tap, press, stick, trigger, mouse, wait, read, screenshot, pref)",
                       "ok 4: wait 1 frame", "error 5: press key F13: no key called \"F13\"",
                       "fail 6: read Clock Ticker.colour: Ticker has no field colour",
                       "fail 7: read Clock Button.interactable: Clock has no Button"}));
    EXPECT_FALSE(succeeded);
}

TEST_F(AutomationScript, PreferencesReadAsTheyWereSaved) {
    wt::PrefsStore::SetInt("Coin", 250);
    wt::PrefsStore::SetString("Name", "Theo \"the washer\"");
    // Numbers are answered bare and strings in quotes with their inner quotes escaped. A key that
    // was never saved is a failure, not a default value.
    EXPECT_EQ(Play("pref Coin\npref Name\npref Missing"),
              (Answers{"ok 1: pref Coin = 250", "ok 2: pref Name = \"Theo \\\"the washer\\\"\"",
                       "fail 3: pref Missing: nothing is saved under Missing"}));
}

TEST_F(AutomationScript, ScreenshotsFailWithoutAPicture) {
    const Answers answers = Play("screenshot " + ::testing::TempDir() + "automation-none.png");
    ASSERT_EQ(answers.size(), 1u);
    // Only part of the answer is compared because the temporary folder's path differs between
    // machines.
    EXPECT_NE(answers[0].find(": nothing is drawn without a window"), std::string::npos) << answers[0];
}

// A run that ends early answers the command it was in and every line still waiting.
TEST_F(AutomationScript, AnEarlyEndFailsWhatWasLeft) {
    EXPECT_EQ(Play("wait 100 frames\n# done\nread Clock Ticker.count", 5),
              (Answers{"fail 1: wait 100 frames: the test's frames ran out",
                       "fail 3: read Clock Ticker.count: not run: the test's frames ran out"}));
    EXPECT_FALSE(succeeded);
}

}  // namespace
}  // namespace washtown::testing
