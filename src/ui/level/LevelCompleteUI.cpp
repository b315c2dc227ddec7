/*
 * Pays out and presents a won level. OnEnable does the lasting work at once: it pays the coins,
 * marks the mission, raises the stored win count and logs the win. C_Stats then only animates a
 * payment already made, so leaving halfway through the count costs the player nothing. The button
 * handlers put the level's ads away before they load a scene, while the double reward stays on the
 * screen and has to stop the running count before it writes its own totals.
 */
#include "ui/level/LevelCompleteUI.h"

#include <algorithm>
#include <string>

#include "ads/RewardedVideoAdPopupUI.h"
#include "ads/TessaroSDK.h"
#include "analytics/FirebaseManager.h"
#include "data/GameSettings.h"
#include "data/PlayerPrefKeys.h"
#include "data/SoundManager.h"
#include "data/VirtualCurrency.h"
#include "gameplay/ControllerManager.h"
#include "missions/Mission.h"
#include "platform/assets/AssetCodec.h"
#include "platform/engine/Reflection.h"
#include "platform/prefs/PrefsStore.h"
#include "ui/level/LevelExit.h"

namespace washtown {

WT_REGISTER_COMPONENT(LevelCompleteUI);

void LevelCompleteUI::Reflect(wt::TypeBuilder<LevelCompleteUI>& t) {
    t.Field("playedLevelNo", &LevelCompleteUI::playedLevelNo)
        .Field("playedThemeNo", &LevelCompleteUI::playedThemeNo)
        .Field("rewardAmount", &LevelCompleteUI::rewardAmount)
        .Field("conguratsPanel", &LevelCompleteUI::conguratsPanel)
        .Field("statsPanel", &LevelCompleteUI::statsPanel)
        .Field("text_TMPro_Coins", &LevelCompleteUI::text_TMPro_Coins)
        .Field("text_Balance", &LevelCompleteUI::text_Balance)
        .Field("button_Next", &LevelCompleteUI::button_Next)
        .Field("button_Home", &LevelCompleteUI::button_Home)
        .Field("button_Restart", &LevelCompleteUI::button_Restart)
        .Field("button_DoubleReward", &LevelCompleteUI::button_DoubleReward)
        .Field("congratulationSound", &LevelCompleteUI::congratulationSound)
        .Method("OnClickNext", &LevelCompleteUI::OnClickNext)
        .Method("OnClickRestart", &LevelCompleteUI::OnClickRestart)
        .Method("OnClickHome", &LevelCompleteUI::OnClickHome)
        .Method("OnClickDoubleReward", &LevelCompleteUI::OnClickDoubleReward);
}

namespace Events = AnalyticsEvents;

namespace {

// Null without settings or without a played mission, so callers check before marking.
Mission* PlayedMission() {
    GameSettings* settings = GameSettings::Instance();
    return settings ? settings->GameplayVariables().playedMission.get() : nullptr;
}

void AddCoins(int amount) {
    if (VirtualCurrency::instance) VirtualCurrency::instance->AddCurrency(Enums::CurrencyType::Coin, amount);
}

int Balance() {
    return VirtualCurrency::instance ? VirtualCurrency::instance->GetCurrency(Enums::CurrencyType::Coin) : 0;
}

void SetShown(const wt::Ref<wt::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void LevelCompleteUI::OnEnable() {
    GameSettings* settings = GameSettings::Instance();
    // Without settings there is no level to read, so nothing is paid, stored or logged.
    if (!settings) return;
    LevelSelection& level = settings->Selections().levelSelection;
    rewardAmount = level.taskInfo ? level.taskInfo->Info().rewardCoins : 0;
    // The routine gets its own copy of the amount and reads the balance only after its one-second
    // wait, by when the coins have been paid below.
    stats_ = StartRoutine(C_Stats(rewardAmount));
    AddCoins(rewardAmount);
    // The coins are already in, so the reward is taken off again for display: with 500 coins and a
    // reward of 100 the balance is 600 and the text starts at 500.
    ShowBalance(Balance() - rewardAmount);
    playedLevelNo = level.taskNo;
    playedThemeNo = level.themeNo;
    if (Mission* played = PlayedMission()) played->MarkAsComplete();
    // Counts activations of this screen across sessions; the same number goes out with the win
    // event below.
    const int completed = wt::PrefsStore::GetInt(PlayerPrefKeys::completedLevelIndex, 0) + 1;
    wt::PrefsStore::SetInt(PlayerPrefKeys::completedLevelIndex, completed);
    const std::string scene = std::string(Events::Session::kWin) + std::string(Events::Session::ModePrefix(playedThemeNo));
    FirebaseManager::Instance()->LogFirebaseEvent(scene, Events::Session::kLevel, completed);
}

void LevelCompleteUI::Start() {
    // The callbacks capture this, so each connection is kept in a member whose lifetime ends with
    // the component. A button that is not assigned is skipped.
    if (button_Next) nextListener_ = button_Next->onClick.AddListener([this] { OnClickNext(); });
    if (button_Restart) restartListener_ = button_Restart->onClick.AddListener([this] { OnClickRestart(); });
    if (button_Home) homeListener_ = button_Home->onClick.AddListener([this] { OnClickHome(); });
    if (button_DoubleReward)
        doubleRewardListener_ = button_DoubleReward->onClick.AddListener([this] { OnClickDoubleReward(); });
}

wt::Routine LevelCompleteUI::C_Stats(int amount) {
    SetShown(conguratsPanel, true);
    PlaySound(congratulationSound);
    co_await wt::WaitForSeconds{kCongratulationSeconds};
    // The ads open after the congratulation, not over it, and the panels change places one frame
    // later.
    LevelScreenAds::Open();
    co_await wt::NextFrame{};
    SetShown(conguratsPanel, false);
    SetShown(statsPanel, true);
    GameSettings* settings = GameSettings::Instance();
    const float speed = settings ? settings->Configurations().settingsConfig.coinsCountingSpeed : 0.0f;
    const std::shared_ptr<wt::AudioClip> tick = settings ? settings->SoundClips().coinCountMusic : nullptr;
    const int landed = Balance();  // already paid: the count shows it arriving
    float counter = 0.0f;
    // Starting at a full interval makes the first pass of the count play a tick straight away.
    float sinceTick = kCoinTickSeconds;
    // Frame time, not frame count: the count takes as long at any frame rate.
    // Without a speed the coins show at once.
    while (counter < static_cast<float>(amount)) {
        // At a speed of 200 coins a second, a frame of 0.02 seconds adds 4. The cap on the next
        // line makes the last pass land exactly on the amount; a reward of 0 never enters the
        // loop.
        const float step = speed > 0.0f ? speed * wt::Time::deltaTime() : static_cast<float>(amount);
        counter = std::min(counter + step, static_cast<float>(amount));
        if (text_TMPro_Coins) text_TMPro_Coins->SetText(std::to_string(static_cast<int>(counter)));
        // With 600 landed, a reward of 100 and 40 counted, this shows 540; the final pass shows
        // 600.
        ShowBalance(landed - amount + static_cast<int>(counter));
        sinceTick += wt::Time::deltaTime();
        // Limits the sound to one start per 0.08 seconds, about every fifth frame at 60 frames a
        // second, instead of one per frame.
        if (sinceTick >= kCoinTickSeconds) {
            sinceTick = 0.0f;
            PlaySound(tick);
        }
        co_await wt::NextFrame{};
    }
}

// Without a coin keeper nothing was paid, so there is no balance to show.
void LevelCompleteUI::ShowBalance(int balance) const {
    if (text_Balance && VirtualCurrency::instance) text_Balance->SetText(std::to_string(balance));
}

void LevelCompleteUI::PlaySound(const std::shared_ptr<wt::AudioClip>& clip) const {
    if (SoundManager::instance && clip) SoundManager::instance->PlaySound(clip);
}

void LevelCompleteUI::OnClickNext() {
    FirebaseManager::Instance()->LogFirebaseEvent(Events::LevelComplete::NextClick);
    // The position has to be saved while the player is still in the scene, before the reload
    // replaces it.
    if (ControllerManager::instance) ControllerManager::instance->SavePlayerAndVehiclePosition();
    LevelScreenAds::Close();
    LevelExit::ReloadLevel();
}

void LevelCompleteUI::OnClickRestart() {
    FirebaseManager::Instance()->LogFirebaseEvent(Events::LevelComplete::RestartClick);
    TessaroSDK::Instance()->ShowInterstitial();
    // Takes back the mark that OnEnable set, before the level loads again.
    if (Mission* played = PlayedMission()) played->MarkAsNotCompleted();
    LevelScreenAds::Close();
    LevelExit::ReloadLevel();
}

void LevelCompleteUI::OnClickHome() {
    FirebaseManager::Instance()->LogFirebaseEvent(Events::LevelComplete::HomeClick);
    TessaroSDK::Instance()->ShowInterstitial();
    LevelScreenAds::Close();
    LevelExit::LoadMenu();
}

void LevelCompleteUI::OnClickDoubleReward() {
    TessaroSDK::Instance()->HideMREC();
    RewardedVideoAdPopupUI* popup =
        ControllerManager::instance ? ControllerManager::instance->Ui().dialogues.rewardedVideoAdPopup.get() : nullptr;
    if (!popup) {
        wt::Log::Warning("LevelCompleteUI: no rewarded-ad prompt in the controller scene's dialogues");
        return;
    }
    // The prompt may call back after this screen has gone, so the callback holds a checked
    // reference instead of this.
    wt::Ref<LevelCompleteUI> self(this);
    popup->Open(
        [self] {
            if (!self) return;
            wt::Log::Info("Adding Double Reward...");
            // Pays the same amount once more, so for a reward of 100 the coins text below becomes
            // 200, while the balance is read afresh after the payment.
            AddCoins(self->rewardAmount);
            self->StopRoutine(self->stats_);  // a count still rising would overwrite the doubled amount
            if (self->text_TMPro_Coins) self->text_TMPro_Coins->SetText(std::to_string(self->rewardAmount * 2));
            self->ShowBalance(Balance());
            // Hiding the button keeps the reward from being doubled again from here.
            if (self->button_DoubleReward) self->button_DoubleReward->gameObject().SetActive(false);
        },
        "DOUBLE REWARD", "WATCH AD TO DOUBLE YOUR REWARD", true);
}

}  // namespace washtown
