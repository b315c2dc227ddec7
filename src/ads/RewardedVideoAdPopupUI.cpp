/*
 * Offers a rewarded ad and pays the caller's action through a flag. Open mutes the music, asks for
 * an ad, stores the action and activates the object, and OnEnable then stops game time. The watch
 * button hands over to the scene's wait dialog, whose callback subscribes to the reward event;
 * that event raises onRewardGranted, and Update pays out and closes. The cross closes without
 * paying, and OnDisable does the cleanup common to both ways out.
 */
#include "ads/RewardedVideoAdPopupUI.h"

#include "ads/RewardAdWait.h"
#include "ads/TessaroSDK.h"
#include "data/SoundManager.h"
#include "gameplay/ControllerManager.h"
#include "platform/engine/Reflection.h"
#include "platform/packages/tween/TweenAnimation.h"
#include "ui/menus/UIManager.h"

namespace washtown {

WT_REGISTER_COMPONENT(RewardedVideoAdPopupUI);

void RewardedVideoAdPopupUI::Reflect(wt::TypeBuilder<RewardedVideoAdPopupUI>& t) {
    t.Field("text_Title", &RewardedVideoAdPopupUI::text_Title)
        .Field("text_Description", &RewardedVideoAdPopupUI::text_Description)
        .Field("button_Cross", &RewardedVideoAdPopupUI::button_Cross)
        .Field("button_WatchAd", &RewardedVideoAdPopupUI::button_WatchAd)
        .Method("OnClickWatchVideo", &RewardedVideoAdPopupUI::OnClickWatchVideo)
        .Method("OnClickCrossButton", &RewardedVideoAdPopupUI::OnClickCrossButton);
}

namespace {
void MuteMusic(bool mute) {
    if (SoundManager::instance) SoundManager::instance->SetMusicMute(mute);
}
}  // namespace

void RewardedVideoAdPopupUI::Open(std::function<void()> onRewardedVideoAdCompleteFunc, const std::string& title,
                                  const std::string& desc, bool hidesMrec) {
    // Open hides no ad itself: true only makes OnDisable show the medium rectangle again.
    mrecForcefullyHidden = hidesMrec;
    MuteMusic(true);
    TessaroSDK::Instance()->LoadRewardedAd();
    if (!title.empty() && text_Title) text_Title->SetText(title);
    if (!desc.empty() && text_Description) text_Description->SetText(desc);
    action = std::move(onRewardedVideoAdCompleteFunc);
    gameObject().SetActive(true);
}

void RewardedVideoAdPopupUI::OnEnable() {
    wt::TweenAnimation::PlayAll(gameObject());
    // The payout depends on Update still being called at a scale of 0. OnDisable does not restore
    // the scale, so each path that closes the popup sets it back to 1.
    wt::Time::SetTimeScale(0.0f);
    if (UIManager::instance && UIManager::instance->garage) UIManager::instance->garage->SetActive(false);
}

void RewardedVideoAdPopupUI::Start() {
    if (button_Cross) crossListener_ = button_Cross->onClick.AddListener([this] { OnClickCrossButton(); });
    if (button_WatchAd) watchListener_ = button_WatchAd->onClick.AddListener([this] { OnClickWatchVideo(); });
}

// A present UIManager decides alone: if its dialog is null the result is null, without trying
// ControllerManager.
RewardAdWait* RewardedVideoAdPopupUI::SceneWaitDialog() {
    if (UIManager::instance) {
        TessaroSDK::Instance()->LoadRewardedAd();
        return UIManager::instance->rewardAdWait.get();
    }
    if (ControllerManager::instance) return ControllerManager::instance->rewardAdWait.get();
    return nullptr;
}

void RewardedVideoAdPopupUI::OnClickWatchVideo() {
    RewardAdWait* wait = SceneWaitDialog();
    if (!wait) return;
    // The dialog keeps the callback beyond this call, so it carries a Ref that can be tested.
    wt::Ref<RewardedVideoAdPopupUI> self(this);
    wait->ShowAdDialog([self] {
        if (self) self->OnRewardedAdAvailable();
    });
}

void RewardedVideoAdPopupUI::OnRewardedAdAvailable() {
    // Each ad rewards only the popup that showed it; listeners from the scene stay.
    wt::GameEvent<>& reward = TessaroSDK::Instance()->OnRewardAdReward;
    reward.RemoveAllListeners();
    rewardListener_ = reward.AddListener([this] {
        if (action) onRewardGranted = true;
    });
}

void RewardedVideoAdPopupUI::Update() {
    if (!onRewardGranted) return;
    if (action) action();
    onRewardGranted = false;
    wt::Time::SetTimeScale(1.0f);
    gameObject().SetActive(false);
}

void RewardedVideoAdPopupUI::OnClickCrossButton() {
    wt::Time::SetTimeScale(1.0f);
    gameObject().SetActive(false);
}

void RewardedVideoAdPopupUI::OnDisable() {
    wt::TweenAnimation::RewindAll(gameObject());
    if (UIManager* menus = UIManager::instance.get(); menus && menus->IsInventoryActive() && menus->garage)
        menus->garage->SetActive(true);
    if (mrecForcefullyHidden) {
        // Lowered first, so one Open brings the rectangle back once.
        mrecForcefullyHidden = false;
        TessaroSDK::Instance()->ShowMREC();
    }
    MuteMusic(false);
}

}  // namespace washtown
