/*
 * Freezes the game behind the pause menu and lets it run again. PauseGame silences the sound,
 * stops scaled time and activates the panel, whose OnEnable then plays the tweens, opens the ads
 * and frees the cursor. The three buttons share Unfreeze, which undoes the time, ad and music part
 * before the level resumes, reloads or gives way to the menu. The spray sound comes back in
 * OnDisable, so it depends on the panel being deactivated and not on a particular button.
 */
#include "ui/level/PauseUI.h"

#include "analytics/FirebaseManager.h"
#include "data/SoundManager.h"
#include "gameplay/ControllerManager.h"
#include "platform/engine/Reflection.h"
#include "platform/input/Input.h"
#include "platform/packages/tween/TweenAnimation.h"
#include "ui/level/LevelExit.h"
#include "washing/GunInventory.h"
#include "washing/GunScript.h"

namespace washtown {

WT_REGISTER_COMPONENT(PauseUI);

void PauseUI::Reflect(wt::TypeBuilder<PauseUI>& t) {
    t.Field("button_Resume", &PauseUI::button_Resume)
        .Field("button_Restart", &PauseUI::button_Restart)
        .Field("button_Home", &PauseUI::button_Home)
        .Event("onPause", &PauseUI::events, &Event::onPause)
        .Event("onResume", &PauseUI::events, &Event::onResume)
        .Method("PauseGame", &PauseUI::PauseGame)
        .Method("OnClickResume", &PauseUI::OnClickResume)
        .Method("OnClickRestart", &PauseUI::OnClickRestart)
        .Method("OnClickHome", &PauseUI::OnClickHome);
}

namespace Events = AnalyticsEvents;

namespace {
void MuteMusic(bool mute) {
    if (SoundManager::instance) SoundManager::instance->SetMusicMute(mute);
}
}  // namespace

// Walks from the controller manager to its inventory, the current gun and that gun's sound source,
// and gives null as soon as one link is missing, so callers need a single check.
wt::AudioSource* PauseUI::HeldSpraySound() {
    ControllerManager* manager = ControllerManager::instance.get();
    GunInventory* washers = manager ? manager->FpsInventory() : nullptr;
    GunScript* washer = washers ? washers->currentGun.get() : nullptr;
    return washer ? washer->spray_sound_source.get() : nullptr;
}

// The pause button's click sound comes from the scene's button hook, so
// pausing itself (a key, the window losing focus) stays silent.
void PauseUI::PauseGame() {
    MuteMusic(true);
    if (wt::AudioSource* spray = HeldSpraySound()) spray->gameObject().SetActive(false);
    FirebaseManager::Instance()->LogFirebaseEvent(Events::GamePlay::PauseClick);
    // Scaled time stands still from here until Unfreeze sets it back to 1, so nothing that must
    // move in the open menu can rely on it.
    wt::Time::SetTimeScale(0.0f);
    gameObject().SetActive(true);
    events.onPause.Invoke();
}

void PauseUI::OnEnable() {
    wt::TweenAnimation::PlayAll(gameObject());
    FirebaseManager::Instance()->LogFirebaseEvent(Events::Pause::Open);
    LevelScreenAds::Open();
    // The menu needs a pointer; looking around waits for Resume.
    cursorWasLocked_ = wt::Input::cursorLocked();
    // The lock state has to be read before this call, or Resume would find false and leave the
    // cursor free.
    wt::Input::SetCursorLocked(false);
}

void PauseUI::OnDisable() {
    wt::TweenAnimation::RewindAll(gameObject());
    MuteMusic(false);
    // Played at once; the washer stops it again next frame unless it is spraying.
    if (wt::AudioSource* spray = HeldSpraySound()) {
        spray->gameObject().SetActive(true);
        spray->Play();
    }
}

void PauseUI::Start() {
    if (button_Resume) resumeListener_ = button_Resume->onClick.AddListener([this] { OnClickResume(); });
    if (button_Restart) restartListener_ = button_Restart->onClick.AddListener([this] { OnClickRestart(); });
    if (button_Home) homeListener_ = button_Home->onClick.AddListener([this] { OnClickHome(); });
}

void PauseUI::Unfreeze() {
    wt::Time::SetTimeScale(1.0f);
    LevelScreenAds::Close();
    MuteMusic(false);
}

void PauseUI::OnClickResume() {
    FirebaseManager::Instance()->LogFirebaseEvent(Events::Pause::ResumeClick);
    Unfreeze();
    // Deactivating the panel runs OnDisable, which rewinds the tweens and restarts the spray
    // sound.
    gameObject().SetActive(false);
    // A cursor that was already free when the menu opened stays free.
    if (cursorWasLocked_) wt::Input::SetCursorLocked(true);
    events.onResume.Invoke();
}

void PauseUI::OnClickRestart() {
    FirebaseManager::Instance()->LogFirebaseEvent(Events::Pause::RestartClick);
    Unfreeze();
    LevelExit::ReloadLevel();
}

void PauseUI::OnClickHome() {
    FirebaseManager::Instance()->LogFirebaseEvent(Events::Pause::HomeClick);
    Unfreeze();
    LevelExit::LoadMenu();
}

}  // namespace washtown
