/*
 * Tests the pause panel and the keys that open it. Pausing sets the time scale to 0, opens the
 * panel and mutes the washer's spray; Resume, Restart and Home bring the scale back to 1. The
 * first fixture calls the panel directly, and the second adds the key component and drives it with
 * simulated input and application events. An interstitial covers the menu after pausing, so the
 * key tests must deal with it before the menu reacts again.
 */
#include "platform/input/InputSystem.h"
#include "support/TestClips.h"
#include "ui/level/LevelScreens.h"
#include "ui/level/PauseKeys.h"
#include "ui/level/PauseUI.h"
#include "washing/GunInventory.h"
#include "washing/GunScript.h"
#include "washing/Shower.h"

namespace washtown::testing {
namespace {

// The pause panel, closed, and a held washer whose spray sound sits on an object of its own.
class Pause : public LevelScreens {
protected:
    Pause() {
        wt::GameObject& object = world.CreateObject("PauseUI");
        object.SetActive(false);
        pause = &object.AddComponent<PauseUI>();
        pause->button_Resume = &NewButton("Resume", object);
        pause->button_Restart = &NewButton("Restart", object);
        pause->button_Home = &NewButton("Home", object);
        manager->Ui().dialogues.pausePanel = pause;

        // An inactive inventory only holds the washer: its own switching stays out of the way.
        wt::GameObject& body = world.CreateObject("Body");
        body.SetActive(false);
        GunInventory& inventory = body.AddComponent<GunInventory>();
        manager->fpsInventory = &inventory;
        wt::GameObject& washer = world.CreateObject("Washer");
        GunScript& gun = washer.AddComponent<GunScript>();
        gun.shower = &washer.AddComponent<Shower>();
        inventory.currentGun = &gun;
        spray = &world.CreateObject("Spray sound", &washer.transform()).AddComponent<wt::AudioSource>();
        // The clip is silent but has a length and loops, so the source does not stop by itself and
        // isPlaying reflects only what the game does.
        spray->clip = SilentClip("spray", 30.0f);
        spray->loop = true;
        gun.spray_sound_source = spray;
        // Counts every pause request, including those made while the panel is already open.
        pause->Events().onPause.AddListener([this] { ++paused; });
        // One frame passes so the new components have started before a test pauses.
        Frames(1);
    }
    // Pauses and lets the panel wire its buttons.
    void PauseNow() {
        pause->PauseGame();
        Frames(1);
    }

    PauseUI* pause = nullptr;
    wt::AudioSource* spray = nullptr;
    int paused = 0;
};

TEST_F(Pause, RestartAndHomeLeaveTheTimeScaleAtOne) {
    for (const char* button : {"Restart", "Home"}) {
        SCOPED_TRACE(button);
        PauseNow();
        EXPECT_EQ(wt::Time::timeScale(), 0.0f);
        (std::string(button) == "Home" ? pause->button_Home : pause->button_Restart)->Press();
        EXPECT_EQ(wt::Time::timeScale(), 1.0f);
        // Closed by hand so that the next round's pause activates the panel again.
        pause->gameObject().SetActive(false);
    }
    const std::vector<std::string> names = AnalyticsNames();
    EXPECT_EQ(Count(names, "Pause_RestartClick_0"), 1);
    EXPECT_EQ(Count(names, "Pause_HomeClick_0"), 1);
}

TEST_F(Pause, PausingTwiceRaisesOnPauseTwiceAndOpensThePanelOnce) {
    PauseNow();
    PauseNow();
    // The event and the click record belong to the request, so they come twice, while the open
    // record belongs to the activation and comes once.
    EXPECT_EQ(paused, 2);
    const std::vector<std::string> names = AnalyticsNames();
    EXPECT_EQ(Count(names, "GamePlay_PauseClick_0"), 2);
    EXPECT_EQ(Count(names, "Pause_Open_0"), 1) << "the panel's activation runs once while it stays open";
    pause->button_Resume->Press();
    EXPECT_EQ(wt::Time::timeScale(), 1.0f);
    EXPECT_FALSE(pause->gameObject().activeSelf());
}

TEST_F(Pause, SprayIsSilentWhilePausedAndAfterResumeSoundsOnlyWhileTheFireToggleIsOn) {
    for (const bool fire : {true, false}) {
        SCOPED_TRACE(fire);
        // Each round starts with the spray sounding, so the silence checked below is the work of
        // the pause.
        manager->toggleFire = true;
        Frames(1);
        ASSERT_TRUE(spray->isPlaying());
        PauseNow();
        EXPECT_FALSE(spray->gameObject().activeSelf());
        EXPECT_FALSE(spray->isPlaying());
        // The toggle changes while the game is paused, so resuming has to read its present value
        // and not restore the sound as it was.
        manager->toggleFire = fire;
        pause->button_Resume->Press();
        Frames(1);
        // The sound's object comes back in both cases; only whether it plays depends on the
        // toggle.
        EXPECT_TRUE(spray->gameObject().activeSelf());
        EXPECT_EQ(spray->isPlaying(), fire);
    }
}

// Escape, the start button and the game leaving the screen, with an end screen that takes precedence.
class PauseShortcuts : public Pause {
protected:
    PauseShortcuts() {
        endScreen = &world.CreateObject("LevelCompleteUI");
        endScreen->SetActive(false);
        keys = &world.CreateObject("Pause keys").AddComponent<PauseKeys>();
        keys->pausePanel = pause;
        // While an object in this list is active, the shortcuts leave the pause panel closed.
        keys->yieldTo.push_back(endScreen);
        Frames(1);
    }
    void Press(wt::Key key) {
        // The key is held for one frame and released for another, so that two calls count as two
        // separate presses.
        input.state.SetKey(key, true);
        Frames(1);
        input.state.SetKey(key, false);
        Frames(1);
    }
    void PressStart() {
        input.state.SetGamepadButton(wt::GamepadButton::Start, true);
        Frames(1);
        input.state.SetGamepadButton(wt::GamepadButton::Start, false);
        Frames(1);
    }
    bool Paused() const { return pause->gameObject().activeSelf(); }

    wt::InputSystem& input = wt::InputSystem::Of(world);
    wt::GameObject* endScreen = nullptr;
    PauseKeys* keys = nullptr;
};

TEST_F(PauseShortcuts, EscapeAndStartOpenAndCloseTheMenuAndAMinimisedGamePausesOnlyInPlay) {
    // Starts with the mouse captured, as in play, so that both its release on pausing and its
    // capture on closing can be seen.
    input.SetCursorLocked(true);
    Press(wt::Key::Escape);
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(input.cursorLocked()) << "the first Escape frees the mouse too";
    ASSERT_EQ(Covering(), "inter-p");
    PressStart();
    EXPECT_TRUE(Paused()) << "the interstitial over the menu has the keys";
    Watch(wt::AdScreen::kCloseButtonSeconds);
    ASSERT_EQ(Covering(), "");
    PressStart();
    EXPECT_FALSE(Paused());
    EXPECT_EQ(wt::Time::timeScale(), 1.0f);
    EXPECT_TRUE(input.cursorLocked()) << "back to looking around";

    world.NotifyApplicationFocus(false);
    EXPECT_TRUE(Paused());
    // Escape made the first pause and losing the focus the second; the Start press that closed the
    // menu adds none.
    EXPECT_EQ(paused, 2);
    world.NotifyApplicationFocus(true);
    EXPECT_TRUE(Paused()) << "coming back waits for Resume";
    pause->button_Resume->Press();

    // With the end screen up, neither minimising nor Escape may open the pause panel.
    endScreen->SetActive(true);
    world.NotifyApplicationPause(true);
    world.NotifyApplicationPause(false);
    Press(wt::Key::Escape);
    EXPECT_FALSE(Paused()) << "the level complete screen is not paused over";
}

TEST_F(PauseShortcuts, TheEscapeThatClosesThePauseInterstitialLeavesTheMenuOpen) {
    Press(wt::Key::Escape);
    ASSERT_TRUE(Paused());
    ASSERT_EQ(Covering(), "inter-p");
    // The ad is left standing once its close button is due, so that the next Escape is what closes
    // it.
    Watch(wt::AdScreen::kCloseButtonSeconds, false);
    Press(wt::Key::Escape);
    EXPECT_EQ(Covering(), "") << "the key closed the ad";
    // One key press must not be used twice, by the ad and then by the menu beneath it.
    EXPECT_TRUE(Paused()) << "and only the ad";
    EXPECT_EQ(paused, 1) << "the ad covering the menu pauses nothing more";
}

}  // namespace
}  // namespace washtown::testing
