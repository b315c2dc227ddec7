/*
 * Start either goes straight on, when an answer is on file, or stops time and waits for a popup
 * button. Both ways end in Initialize followed by StartGame, which schedules LoadScene.
 */
#include "ads/Loading.h"

#include "ads/OutsideServices.h"
#include "data/GameSettings.h"
#include "data/PlayerPrefKeys.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflection.h"
#include "platform/packages/tween/TweenAnimation.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/services/MediationNetwork.h"

namespace washtown {

WT_REGISTER_COMPONENT(Loading);

void Loading::Reflect(wt::TypeBuilder<Loading>& t) {
    t.Field("loadingDelay", &Loading::loadingDelay)
        .Field("GDPR_Popup", &Loading::GDPR_Popup)
        .Field("loading", &Loading::loading)
        .Method("OnUserClickAccept", &Loading::OnUserClickAccept)
        .Method("OnUserClickCancel", &Loading::OnUserClickCancel)
        .Method("OnUserClickPrivacyPolicy", &Loading::OnUserClickPrivacyPolicy)
        .Method("LoadScene", &Loading::LoadScene);
}

void Loading::Start() {
    if (wt::PrefsStore::GetInt(PlayerPrefKeys::ConsentShown, 0) != 0) {
        Initialize();
        StartGame();
        if (GDPR_Popup) GDPR_Popup->SetActive(false);
        return;
    }
    CheckForGDPR();
}

void Loading::CheckForGDPR() {
    // A stored answer of either value counts, since only the key's presence is tested.
    if (wt::PrefsStore::HasKey(PlayerPrefKeys::NonPersonalisedAds)) {
        Initialize();
        StartGame();
        return;
    }
    if (GDPR_Popup) {
        wt::TweenAnimation::PlayAll(*GDPR_Popup);
        GDPR_Popup->SetActive(true);
    }
    // Time stays stopped until Answer sets the scale back to 1.
    wt::Time::SetTimeScale(0.0f);
}

void Loading::OnUserClickAccept() {
    wt::PrefsStore::SetInt(PlayerPrefKeys::ConsentShown, 1);
    Answer("0");
}

void Loading::OnUserClickCancel() {
    wt::PrefsStore::SetInt(PlayerPrefKeys::ConsentShown, 1);
    // Tells the network at once; StartOutsideServices repeats it from the stored "1", which also
    // covers later runs.
    wt::Mediation::SetHasUserConsent(false);
    Answer("1");
}

void Loading::Answer(const char* npa) {
    // Must be stored before Initialize, because StartOutsideServices reads this key to decide what
    // to tell the mediation network.
    wt::PrefsStore::SetString(PlayerPrefKeys::NonPersonalisedAds, npa);
    if (GDPR_Popup) GDPR_Popup->SetActive(false);
    wt::Time::SetTimeScale(1.0f);
    Initialize();
    StartGame();
}

void Loading::OnUserClickPrivacyPolicy() {
    GameSettings* settings = GameSettings::Instance();
    // Missing settings and an empty link both end as an empty string, so one check covers the two
    // cases.
    const std::string url = settings ? settings->Links().UrlOf(Enums::Links::PrivacyPolicy) : std::string();
    if (url.empty()) {
        wt::Log::Error("Invalid URL of Privacy Policy!");
        return;
    }
    wt::Application::OpenURL(url);
}

void Loading::Initialize() { StartOutsideServices(); }

// LoadScene is found by its name, so the string has to match the one registered in Reflect.
void Loading::StartGame() { Invoke("LoadScene", loadingDelay); }

void Loading::LoadScene() {
    if (loading) loading->SetActive(true);
}

}  // namespace washtown
