/*
 * ShowAdDialog activates the object, requests an ad and starts C_Wait, which counts down and then
 * shows the ad or a failure notice. OnEnable and OnDisable tie stopped time to the dialog being
 * active, so closing it by either path sets time running.
 */
#include "ads/RewardAdWait.h"

#include "ads/TessaroSDK.h"

namespace washtown {

WT_REGISTER_COMPONENT(RewardAdWait);

void RewardAdWait::Reflect(wt::TypeBuilder<RewardAdWait>& t) {
    t.Field("counterText", &RewardAdWait::counterText)
        .Field("loadFailedText", &RewardAdWait::loadFailedText)
        .Field("crossButton", &RewardAdWait::crossButton)
        .Method("CancelDialog", &RewardAdWait::CancelDialog);
}

void RewardAdWait::ShowAdDialog(std::function<void()> onRewardedAdAvailable) {
    // Activation comes first so that OnEnable clears the last failure's button and text before the
    // count starts.
    gameObject().SetActive(true);
    TessaroSDK::Instance()->LoadRewardedAd();
    StartRoutine(C_Wait(std::move(onRewardedAdAvailable)));
}

void RewardAdWait::CancelDialog() { gameObject().SetActive(false); }

void RewardAdWait::OnEnable() {
    wt::Time::SetTimeScale(0.0f);
    if (crossButton) crossButton->SetActive(false);
    if (loadFailedText) loadFailedText->SetActive(false);
}

// Sets the scale to 1, whatever it was before the dialog opened.
void RewardAdWait::OnDisable() { wt::Time::SetTimeScale(1.0f); }

wt::Routine RewardAdWait::C_Wait(std::function<void()> onRewardedAdAvailable) {
    if (counterText) counterText->gameObject().SetActive(true);
    // The full count whatever the ad does: an ad that loads at once still waits.
    for (int count = kCountdownSeconds; count > 0; --count) {
        if (counterText) counterText->SetText(std::to_string(count));
        // Real time is needed because OnEnable has set the time scale to 0, under which a scaled
        // wait would not end.
        co_await wt::WaitForSecondsRealtime{1.0f};
    }
    TessaroSDK* sdk = TessaroSDK::Instance();
    const bool loaded = sdk->isRewardAdLoaded();
    wt::Log::Info(std::string("Rewarded Status:") + (loaded ? "True" : "False"));
    if (loaded) {
        // Runs before the ad is shown, not after it has been watched.
        if (onRewardedAdAvailable) onRewardedAdAvailable();
        sdk->ShowRewardedAd();
        gameObject().SetActive(false);
        co_return;
    }
    if (counterText) counterText->gameObject().SetActive(false);
    // On failure the dialog stays active, with time still stopped, until something such as
    // CancelDialog deactivates it.
    if (crossButton) crossButton->SetActive(true);
    if (loadFailedText) loadFailedText->SetActive(true);
}

}  // namespace washtown
