/*
 * Runs two ad networks behind one set of calls. The direct network hands out ad objects, kept in
 * one slot per kind with flags for requested and loaded; the mediation network is addressed by
 * unit id and answers through events. ServerInitialized starts both, and their completion
 * callbacks begin the first loads. Interstitial and rewarded shows try the direct network first
 * and fall back to mediation. Direct notifications pass through OnFrameLoop, which drops those of
 * replaced ads, and most failed loads come back through Invoke after RetryDelay.
 */
#include "ads/TessaroSDK.h"

#include <algorithm>
#include <cmath>

#include "analytics/FirebaseManager.h"
#include "purchases/MyIAPManager.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/services/MediationNetwork.h"

namespace washtown {

WT_REGISTER_COMPONENT(TessaroSDK);

void TessaroSDK::Reflect(wt::TypeBuilder<TessaroSDK>& t) {
    // Retries name their method by string in Invoke, and CancelInvoke does the same.
    // RequestBannerAd, RequestBannerAd_P, both RequestAndLoadInterstitialAd methods,
    // LoadInterstitial, LoadRewardedAdApplovin and InitializeMRecAds are used that way, so a
    // rename has to change those strings too.
    t.Field("commonIds", &TessaroSDK::commonIds)
        .Event("OnRewardAdReward", &TessaroSDK::OnRewardAdReward)
        .Method("ServerInitialized", &TessaroSDK::ServerInitialized)
        .Method("ShowBanner", &TessaroSDK::ShowBanner)
        .Method("HideBanner", &TessaroSDK::HideBanner)
        .Method("ShowMREC", &TessaroSDK::ShowMREC)
        .Method("HideMREC", &TessaroSDK::HideMREC)
        .Method("ShowInterstitial", &TessaroSDK::ShowInterstitial)
        .Method("LoadRewardedAd", &TessaroSDK::LoadRewardedAd)
        .Method("ShowRewardedAd", &TessaroSDK::ShowRewardedAd)
        .Method("ShowAppOpenAd", &TessaroSDK::ShowAppOpenAd)
        .Method("LoadAppOpenAd", &TessaroSDK::LoadAppOpenAd)
        .Method("RequestBannerAd", &TessaroSDK::RequestBannerAd)
        .Method("RequestBannerAd_P", &TessaroSDK::RequestBannerAd_P)
        .Method("RequestAndLoadInterstitialAd", &TessaroSDK::RequestAndLoadInterstitialAd)
        .Method("RequestAndLoadInterstitialAd_P", &TessaroSDK::RequestAndLoadInterstitialAd_P)
        .Method("LoadInterstitial", &TessaroSDK::LoadInterstitial)
        .Method("LoadRewardedAdApplovin", &TessaroSDK::LoadRewardedAdApplovin)
        .Method("InitializeMRecAds", &TessaroSDK::InitializeMRecAds);
}

// What the priority and the normal direct banners (and interstitials) each
// keep, so that one algorithm serves both.
struct TessaroSDK::BannerKind {
    // Pointers to members, not values: the table names the fields, and `this->*kind.view` picks
    // them from the facade at hand.
    std::shared_ptr<wt::DirectAd> TessaroSDK::*view;
    bool TessaroSDK::*requested;
    bool TessaroSDK::*loaded;
    bool TessaroSDK::*showed;
    std::string DataCountainer::*releaseId;
    const char* loadedLine;
    const char* requestOther;  // the method that requests the other banner
};

struct TessaroSDK::InterstitialKind {
    std::shared_ptr<wt::DirectAd> TessaroSDK::*view;
    bool TessaroSDK::*requested;
    bool TessaroSDK::*loaded;
    int TessaroSDK::*retryAttempt;
    std::string DataCountainer::*releaseId;
    const char* shownLine;
    const char* request;  // the method that requests this kind again
};

// These tables need static lifetime, because ad listeners and queued closures keep a pointer to
// them long after the request has returned.
const TessaroSDK::BannerKind TessaroSDK::kPriorityBanner{
    &TessaroSDK::bannerView_P, &TessaroSDK::isRequestedBannerAdmob_P, &TessaroSDK::IsBannerLoadedAdmob_P,
    &TessaroSDK::isBannerAdmobShowed_P, &DataCountainer::Priority_bannerAdmobID, "priority Admob banner loaded",
    "RequestBannerAd"};
const TessaroSDK::BannerKind TessaroSDK::kNormalBanner{
    &TessaroSDK::bannerView, &TessaroSDK::isRequestedBannerAdmob, &TessaroSDK::IsBannerLoadedAdmob,
    &TessaroSDK::isBannerAdmobShowed, &DataCountainer::bannerAdmobID, "Normal Admob banner loaded", "RequestBannerAd_P"};
const TessaroSDK::InterstitialKind TessaroSDK::kPriorityInterstitial{
    &TessaroSDK::interstitialAd_P, &TessaroSDK::isIntersitialRequested_P, &TessaroSDK::IsIntersitialLoadedAdmob_P,
    &TessaroSDK::retryAttemptInterAdmob_P, &DataCountainer::Priority_interAdmobID, "Priority Admob interstitial shown",
    "RequestAndLoadInterstitialAd_P"};
const TessaroSDK::InterstitialKind TessaroSDK::kNormalInterstitial{
    &TessaroSDK::interstitialAd, &TessaroSDK::isIntersitialRequested, &TessaroSDK::IsIntersitialLoadedAdmob,
    &TessaroSDK::retryAttemptInterAdmob, &DataCountainer::interAdmobID, "Normal Admob interstitial shown",
    "RequestAndLoadInterstitialAd"};

void TessaroSDK::Awake() {
    GenericSingletonClass<TessaroSDK>::Awake();
    // The base Awake can leave this component destroyed, and such a one must not install the
    // reader.
    if (destroyed()) return;
    // Analytics reports the production units a few seconds after start-up.
    FirebaseManager::adUnitIdReader() = [](AdUnit unit) -> std::string {
        // Looked up at each call instead of captured, so a reader that outlives the facade returns
        // an empty string.
        const TessaroSDK* sdk = instance.get();
        if (!sdk) return {};
        switch (unit) {
        case AdUnit::AdmobBanner: return sdk->GetAdmobBannerId();
        case AdUnit::AdmobInter: return sdk->GetAdmobInterId();
        case AdUnit::AdmobReward: return sdk->GetAdmobRewardId();
        case AdUnit::AdmobAppOpen: return sdk->GetAdmobAppOpenId();
        case AdUnit::ApplovinBanner: return sdk->GetApplovinBannerId();
        case AdUnit::ApplovinInter: return sdk->GetApplovinInterId();
        case AdUnit::ApplovinReward: return sdk->GetApplovinRewardId();
        case AdUnit::ApplovinMrec: return sdk->GetApplovinMrecId();
        }
        return {};
    };
}

// Load calls and rewarded ads do not ask this, so a player who owns ad removal can still watch an
// ad for a reward.
bool TessaroSDK::AdsRemoved() { return MyIAPManager::UnlockedRemoveAds() || MyIAPManager::UnlockedEverything(); }

// The first failure waits 2 s, the third 8 s and the sixth 64 s; a ninth still waits 64 s because
// of the cap. Callers raise their counter before passing it, so they start at 1.
float TessaroSDK::RetryDelay(int attempts) { return std::pow(2.0f, static_cast<float>(std::min(6, attempts))); }

// Turns `handler` into a listener that may be called on a network thread. The arguments are copied
// into the queued closure, since references to them could be dead when the frame loop gets there.
// The ad is held weakly because the listener is given to that same ad, and a strong pointer would
// keep it alive through itself.
template <class Handler>
auto TessaroSDK::OnFrameLoop(std::shared_ptr<wt::DirectAd> TessaroSDK::*slot, const std::shared_ptr<wt::DirectAd>& source,
                             Handler handler) {
    wt::Ref<TessaroSDK> self(this);
    std::weak_ptr<wt::DirectAd> weak = source;
    return [self, slot, weak, handler](const auto&... args) {
        wt::DirectAds::RunOnFrameLoop([self, slot, weak, handler, ... args = args] {
            // The strong pointer lasts until the handler returns, so a handler may reset the slot
            // without destroying the ad under its own feet.
            const std::shared_ptr<wt::DirectAd> current = weak.lock();
            // Suppose ad A has queued a failure and B takes its slot before the closure runs: A no
            // longer matches, and B's flags stay untouched. Handlers can therefore dereference
            // their slot without a null test.
            if (!self || !current || (*self).*slot != current) return;  // replaced or gone meanwhile
            handler(*self, args...);
        });
    };
}

// --- start-up ---

void TessaroSDK::ServerInitialized() {
    // Read before either network starts: CreateAdRequest puts NPA into each direct request, and
    // isDebugBuild selects the unit ids and the mediation test device.
    NPA = wt::PrefsStore::GetString("npa", "0");
    isDebugBuild = wt::Application::isDevelopmentBuild();
    AdmobInit();
    ApplovinInit();
}

void TessaroSDK::AdmobInit() {
    IsBannerLoadedAdmob = false;
    isBannerAdmobShowed_P = false;
    IsIntersitialLoadedAdmob = false;
    IsIntersitialLoadedAdmob_P = false;
    IsRewardAdLoadedAdmob = false;
    wt::Ref<TessaroSDK> self(this);
    wt::DirectAds::Initialize([self] {
        wt::DirectAds::RunOnFrameLoop([self] {
            if (self) self->HandleInitCompleteAction();
        });
    });
}

// Rewarded ads and banners are not loaded here; they wait until LoadRewardedAd or a banner request
// asks for them.
void TessaroSDK::HandleInitCompleteAction() {
    LoadAppOpenAd();
    RequestAndLoadInterstitialAd_P();
    RequestAndLoadInterstitialAd();
}

void TessaroSDK::ApplovinInit() {
    // Subscribed before Initialize is called, so the notification cannot come too early to be
    // heard.
    mediationListeners_.push_back(wt::Mediation::Initialized().AddListener([this](const wt::MediationSdkConfiguration&) {
        InitializeInterstitialAds();
        InitializeRewardedAds();
        InitializeMRecAds();
    }));
    wt::Mediation::SetSdkKey(commonIds.maxSdkKey);
    if (isDebugBuild) wt::Mediation::SetTestDeviceAdvertisingIdentifiers({commonIds.TestDeviceAdvertisingID});
    wt::Mediation::Initialize();
}

wt::AdRequest TessaroSDK::CreateAdRequest() const { return wt::AdRequest{}.AddExtra("npa", NPA); }

std::string TessaroSDK::DirectUnit(const std::string& release, const std::string& test) const {
    return isDebugBuild ? test : release;
}

// --- banners ---

void TessaroSDK::ShowBanner() {
    if (AdsRemoved()) return;
    // There is no separate show step: the banner counts as showed once its load succeeds. If the
    // priority unit fails, BannerFailed moves on to the normal one.
    RequestBannerAd_P();
}

void TessaroSDK::RequestBannerSample() { RequestBannerAd(); }
void TessaroSDK::ShowBannerAdAdmob() { RequestBannerAd(); }
void TessaroSDK::ShowBannerAdAdmob_P() { RequestBannerAd_P(); }
void TessaroSDK::HideBannerAdAdmob() { DestroyBannerAd(); }
void TessaroSDK::HideBannerAdAdmob_P() { DestroyBannerAd_P(); }
void TessaroSDK::RequestBannerAd_P() { RequestBanner(kPriorityBanner); }
void TessaroSDK::RequestBannerAd() { RequestBanner(kNormalBanner); }
void TessaroSDK::DestroyBannerAd_P() { DestroyBanner(kPriorityBanner); }
void TessaroSDK::DestroyBannerAd() { DestroyBanner(kNormalBanner); }

void TessaroSDK::RequestBanner(const BannerKind& kind) {
    // A standing request turns repeated calls into no-ops. Failure, closing and DestroyBanner
    // lower the flag again.
    if (this->*kind.requested) return;
    this->*kind.requested = true;
    this->*kind.loaded = false;
    const std::string& release = commonIds.*kind.releaseId;
    if (release.empty()) return;  // stays requested: none of this kind for the rest of the run
    // Both kinds are cleared whichever one is requested, so at most one direct banner exists. This
    // has to come before the new view is stored, as DestroyBanner empties the slot.
    if (bannerView_P) DestroyBannerAd_P();
    if (bannerView) DestroyBannerAd();
    std::shared_ptr<wt::DirectAd> view =
        wt::DirectAd::Create(wt::AdFormat::Banner, DirectUnit(release, commonIds.BannerAdmobTestID), wt::AdPosition::Top);
    // Stored before the listeners are set and the load starts, because OnFrameLoop ignores an ad
    // that is not in its slot.
    this->*kind.view = view;
    const BannerKind* k = &kind;
    wt::DirectAdListeners listeners;
    listeners.loaded = OnFrameLoop(kind.view, view, [k](TessaroSDK& sdk) {
        sdk.*k->showed = true;
        sdk.*k->loaded = true;
        sdk.retryAttemptBannerAdmob = 0;
        if (sdk.isDebugBuild) wt::Log::Warning(k->loadedLine);
    });
    listeners.failedToLoad = OnFrameLoop(kind.view, view, [k](TessaroSDK& sdk, const wt::AdError&) { sdk.BannerFailed(*k); });
    listeners.closed = OnFrameLoop(kind.view, view, [k](TessaroSDK& sdk) { sdk.*k->requested = false; });
    view->SetListeners(std::move(listeners));
    view->Load(CreateAdRequest());
}

// Both kinds count in retryAttemptBannerAdmob, so the pauses grow across the pair: priority fails
// and normal follows after 2 s, normal fails and priority follows after 4 s, then 8 s. A
// successful load of either sets the count to zero. The failed ad stays in its slot until a later
// request or hide destroys it.
void TessaroSDK::BannerFailed(const BannerKind& kind) {
    this->*kind.requested = false;
    this->*kind.loaded = false;
    (this->*kind.view)->ClearListeners();
    // The other banner, after a growing pause: offline, the two would otherwise alternate without end.
    Invoke(kind.requestOther, RetryDelay(++retryAttemptBannerAdmob));
}

void TessaroSDK::DestroyBanner(const BannerKind& kind) {
    // A reference, so the reset below empties the member itself. An empty slot returns early and
    // leaves the flags as they are.
    std::shared_ptr<wt::DirectAd>& view = this->*kind.view;
    if (!view) return;
    this->*kind.showed = false;
    this->*kind.requested = false;
    view->ClearListeners();
    view->Destroy();
    view.reset();
}

void TessaroSDK::HideBanner() {
    if (isBannerAdmobShowed_P) DestroyBannerAd_P();
    if (isBannerAdmobShowed) DestroyBannerAd();
    // A retry waiting between failed banners would bring a hidden banner back.
    CancelInvoke(kPriorityBanner.requestOther);
    // Each failure schedules the opposite kind, so either name may be pending and both are
    // cancelled.
    CancelInvoke(kNormalBanner.requestOther);
}

// --- the medium rectangle and the mediation banner ---

void TessaroSDK::InitializeMRecAds() {
    // Keeps a second call from creating the rectangle and its listeners twice. A failed load
    // lowers the flag and drops the listeners, so the retry passes this test and registers a
    // single fresh set.
    if (isMrecRequested) return;
    mrecAdstatusLoaded = false;
    isMrecRequested = true;
    if (commonIds.mrecApplovinID.empty()) return;
    wt::Mediation::CreateMRec(commonIds.mrecApplovinID, wt::AdPosition::BottomLeft);
    wt::MediationFormatEvents& events = wt::Mediation::MRec();
    mrecListeners_.push_back(events.loaded.AddListener([this](const wt::MediationAdInfo&) {
        mrecAdstatusLoaded = true;
        retryAttemptMrec = 0;
    }));
    mrecListeners_.push_back(events.loadFailed.AddListener([this](const wt::MediationErrorInfo&) {
        mrecAdstatusLoaded = false;
        isMrecRequested = false;
        mrecListeners_.clear();
        // After a growing pause, as the other formats: offline, re-creating at once never ends.
        Invoke("InitializeMRecAds", RetryDelay(++retryAttemptMrec));
    }));
}

void TessaroSDK::ShowMREC() {
    if (AdsRemoved()) return;
    wt::Mediation::ShowMRec(commonIds.mrecApplovinID);
}

// Not tied to AdsRemoved, so a rectangle still on screen when ads are bought away can be taken
// down.
void TessaroSDK::HideMREC() { wt::Mediation::HideMRec(commonIds.mrecApplovinID); }

void TessaroSDK::InitializeBannerAds() {
    if (isRequestedBannerApplovin) return;
    isRequestedBannerApplovin = true;
    if (commonIds.bannerApplovinID.empty()) return;
    wt::Mediation::CreateBanner(commonIds.bannerApplovinID, wt::AdPosition::TopCenter);
    wt::Mediation::SetBannerExtraParameter(commonIds.bannerApplovinID, "adaptive_banner", "true");
    // Never requested again after a failure.
    bannerApplovinListeners_.push_back(wt::Mediation::Banner().loadFailed.AddListener(
        [this](const wt::MediationErrorInfo&) { bannerApplovinListeners_.clear(); }));
}

void TessaroSDK::ShowBannerApplovin() { wt::Mediation::ShowBanner(commonIds.bannerApplovinID); }
void TessaroSDK::HideBannerApplovin() { wt::Mediation::HideBanner(commonIds.bannerApplovinID); }

// --- interstitials ---

void TessaroSDK::ShowInterstitial() {
    if (AdsRemoved()) return;
    if (IsIntersitialLoadedAdmob_P) return ShowInterstitialAdmob_P();
    if (IsIntersitialLoadedAdmob) return ShowInterstitialAdmob();
    ShowInterstitialAppLovin();
}

void TessaroSDK::ShowInterstitialAdmob_P() {
    if (!interstitialAd_P) return;
    interstitialAd_P->Show();
    if (isDebugBuild) wt::Log::Warning(kPriorityInterstitial.shownLine);
}

void TessaroSDK::ShowInterstitialAdmob() {
    if (!interstitialAd) return;
    interstitialAd->Show();
    if (isDebugBuild) wt::Log::Warning(kNormalInterstitial.shownLine);
}

void TessaroSDK::ShowInterstitialAppLovin() {
    // Readiness is asked of the network at the moment of showing; no flag of the facade tracks it.
    if (wt::Mediation::IsInterstitialReady(commonIds.interApplovinID))
        wt::Mediation::ShowInterstitial(commonIds.interApplovinID);
}

void TessaroSDK::RequestAndLoadInterstitialAd_P() { RequestInterstitial(kPriorityInterstitial); }
void TessaroSDK::RequestAndLoadInterstitialAd() { RequestInterstitial(kNormalInterstitial); }
void TessaroSDK::RequestIntersitialOnCloseEvent_P() { RequestInterstitial(kPriorityInterstitial); }
void TessaroSDK::RequestIntersitialOnCloseEvent() { RequestInterstitial(kNormalInterstitial); }
void TessaroSDK::DestroyInterstitialAd_P() { DestroyInterstitial(kPriorityInterstitial); }
void TessaroSDK::DestroyInterstitialAd() { DestroyInterstitial(kNormalInterstitial); }

void TessaroSDK::RequestInterSample() {
    InitializeInterstitialAds();
    RequestAndLoadInterstitialAd();
    RequestAndLoadInterstitialAd_P();
}

void TessaroSDK::RequestInterstitial(const InterstitialKind& kind) {
    if (this->*kind.requested) return;
    // Raised before the creation is queued, so a second call in the gap cannot queue another ad.
    this->*kind.requested = true;
    this->*kind.loaded = false;
    if ((commonIds.*kind.releaseId).empty()) return;  // stays requested for the rest of the run
    DestroyInterstitial(kind);
    wt::Ref<TessaroSDK> self(this);
    const InterstitialKind* k = &kind;
    wt::DirectAds::RunOnFrameLoop([self, k] {
        if (self) self->CreateInterstitial(*k);
    });
}

void TessaroSDK::CreateInterstitial(const InterstitialKind& kind) {
    std::shared_ptr<wt::DirectAd> created = wt::DirectAd::Create(
        wt::AdFormat::Interstitial, DirectUnit(commonIds.*kind.releaseId, commonIds.InterAdmobTestID));
    // The slot must hold the new ad before Load, or its notifications would be dropped as those of
    // a replaced one.
    this->*kind.view = created;
    const InterstitialKind* k = &kind;
    wt::DirectAdListeners listeners;
    listeners.loaded = OnFrameLoop(kind.view, created, [k](TessaroSDK& sdk) {
        sdk.*k->loaded = true;
        sdk.*k->retryAttempt = 0;
    });
    listeners.failedToLoad =
        OnFrameLoop(kind.view, created, [k](TessaroSDK& sdk, const wt::AdError&) { sdk.InterstitialFailed(*k); });
    listeners.closed = OnFrameLoop(kind.view, created, [k](TessaroSDK& sdk) { sdk.InterstitialClosed(*k); });
    created->SetListeners(std::move(listeners));
    created->Load(CreateAdRequest());
}

// Unlike banners, a failed interstitial retries its own kind and has its own counter: three
// priority failures in a row make the next wait 8 s, whatever the normal one does. The requested
// flag must be down by then, or the retry would return at once.
void TessaroSDK::InterstitialFailed(const InterstitialKind& kind) {
    this->*kind.requested = false;
    (this->*kind.view)->ClearListeners();
    this->*kind.loaded = false;
    // After a growing pause: offline, requests would otherwise follow each other without end.
    Invoke(kind.request, RetryDelay(++(this->*kind.retryAttempt)));
}

// The next ad is requested without a pause, since this one did load. Lowering the flag first is
// what lets RequestInterstitial through; that call also lowers the loaded flag.
void TessaroSDK::InterstitialClosed(const InterstitialKind& kind) {
    this->*kind.requested = false;
    (this->*kind.view)->ClearListeners();
    RequestInterstitial(kind);
}

// Leaves the requested flag alone, because RequestInterstitial has just raised it when it calls
// this. Listeners go before Destroy, so the teardown reports nothing back.
void TessaroSDK::DestroyInterstitial(const InterstitialKind& kind) {
    std::shared_ptr<wt::DirectAd>& view = this->*kind.view;
    if (!view) return;
    view->ClearListeners();
    view->Destroy();
    view.reset();
}

// Sets up a cycle that keeps one mediation interstitial coming: a failed load tries again after a
// growing pause, while a failed display or a closed ad loads the next at once.
void TessaroSDK::InitializeInterstitialAds() {
    wt::MediationFormatEvents& events = wt::Mediation::Interstitial();
    mediationListeners_.push_back(events.loaded.AddListener([this](const wt::MediationAdInfo&) { retryAttemptInterstitial = 0; }));
    mediationListeners_.push_back(events.loadFailed.AddListener([this](const wt::MediationErrorInfo&) {
        ++retryAttemptInterstitial;
        Invoke("LoadInterstitial", RetryDelay(retryAttemptInterstitial));
    }));
    mediationListeners_.push_back(events.displayed.AddListener([](const wt::MediationAdInfo&) {}));
    mediationListeners_.push_back(events.clicked.AddListener([](const wt::MediationAdInfo&) {}));
    mediationListeners_.push_back(events.displayFailed.AddListener([this](const wt::MediationErrorInfo&) { LoadInterstitial(); }));
    mediationListeners_.push_back(events.hidden.AddListener([this](const wt::MediationAdInfo&) { LoadInterstitial(); }));
    // The first load starts after the listeners are in place, so its outcome is heard.
    LoadInterstitial();
}

void TessaroSDK::LoadInterstitial() {
    // With an empty id nothing is requested, and so no event arrives to schedule a retry.
    if (!commonIds.interApplovinID.empty()) wt::Mediation::LoadInterstitial(commonIds.interApplovinID);
}

// --- rewarded ads ---

void TessaroSDK::LoadRewardedAd() {
    if (!IsRewardAdLoadedAdmob) RequestRewardedAdAdmob();
    if (!IsRewardAdLoadedApplovin) LoadRewardedAdApplovin();
}

bool TessaroSDK::isRewardAdLoaded() const { return IsRewardAdLoadedAdmob || IsRewardAdLoadedApplovin; }

void TessaroSDK::ShowRewardedAd() {
    if (IsRewardAdLoadedAdmob) return ShowRewardAdAdmob();
    if (IsRewardAdLoadedApplovin) ShowRewardedAdApplovin();
}

void TessaroSDK::ShowRewardAdAdmob() {
    if (rewardedAd) rewardedAd->Show();
}

void TessaroSDK::ShowRewardedAdApplovin() {
    if (!wt::Mediation::IsRewardedAdReady(commonIds.rewardApplovinID)) return;
    wt::Mediation::ShowRewardedAd(commonIds.rewardApplovinID);
    // The ad is spent once shown. The flag rises again with the loaded event of the next one,
    // which the hidden event requests.
    IsRewardAdLoadedApplovin = false;
}

void TessaroSDK::LoadRewaredAdAdmob() { RequestRewardedAdAdmob(); }

void TessaroSDK::RequestRewardedAdAdmob() {
    if (isRewardedAdRequested) return;
    isRewardedAdRequested = true;
    IsRewardAdLoadedAdmob = false;
    if (commonIds.rewardAdmobID.empty()) return;  // stays requested: only the mediation network serves
    // A rewarded ad that failed or closed stays in its slot without listeners, and is destroyed
    // only when the next one is requested.
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    wt::Ref<TessaroSDK> self(this);
    wt::DirectAds::RunOnFrameLoop([self] {
        if (self) self->CreateRewardedAd();
    });
}

void TessaroSDK::CreateRewardedAd() {
    std::shared_ptr<wt::DirectAd> created =
        wt::DirectAd::Create(wt::AdFormat::Rewarded, DirectUnit(commonIds.rewardAdmobID, commonIds.RewardAdmobTestID));
    rewardedAd = created;
    const auto slot = &TessaroSDK::rewardedAd;
    wt::DirectAdListeners listeners;
    listeners.loaded = OnFrameLoop(slot, created, [](TessaroSDK& sdk) { sdk.IsRewardAdLoadedAdmob = true; });
    // Serves failed loads and failed shows alike. No retry is scheduled: with both flags down, the
    // next LoadRewardedAd makes a new request.
    auto dropped = [](TessaroSDK& sdk, const wt::AdError&) {
        sdk.IsRewardAdLoadedAdmob = false;
        sdk.isRewardedAdRequested = false;
        sdk.rewardedAd->ClearListeners();
    };
    listeners.failedToLoad = OnFrameLoop(slot, created, dropped);
    listeners.failedToShow = OnFrameLoop(slot, created, dropped);
    listeners.opening = OnFrameLoop(slot, created, [](TessaroSDK&) {});
    // Only noted here and paid in RewardedAdClosed, so the game hears of the reward once the ad
    // has closed. This relies on the reward being reported before the closing.
    listeners.earnedReward = OnFrameLoop(slot, created, [](TessaroSDK& sdk) { sdk.isRewardSuccess = true; });
    listeners.closed = OnFrameLoop(slot, created, [](TessaroSDK& sdk) { sdk.RewardedAdClosed(); });
    created->SetListeners(std::move(listeners));
    created->Load(CreateAdRequest());
}

// An ad closed before the reward was earned invokes nothing. isRewardSuccess is lowered so that it
// cannot pay for the next ad, which is not requested here but by the next LoadRewardedAd.
void TessaroSDK::RewardedAdClosed() {
    isRewardedAdRequested = false;
    if (isRewardSuccess) OnRewardAdReward.Invoke();
    IsRewardAdLoadedAdmob = false;
    isRewardSuccess = false;
    if (rewardedAd) rewardedAd->ClearListeners();
}

void TessaroSDK::InitializeRewardedAds() {
    wt::MediationFormatEvents& events = wt::Mediation::Rewarded();
    mediationListeners_.push_back(events.loaded.AddListener([this](const wt::MediationAdInfo&) {
        IsRewardAdLoadedApplovin = true;
        retryAttemptReward = 0;
    }));
    mediationListeners_.push_back(events.loadFailed.AddListener([this](const wt::MediationErrorInfo&) {
        ++retryAttemptReward;
        IsRewardAdLoadedApplovin = false;
        Invoke("LoadRewardedAdApplovin", RetryDelay(retryAttemptReward));
    }));
    mediationListeners_.push_back(events.displayed.AddListener([](const wt::MediationAdInfo&) {}));
    mediationListeners_.push_back(events.clicked.AddListener([](const wt::MediationAdInfo&) {}));
    mediationListeners_.push_back(events.revenuePaid.AddListener([](const wt::MediationAdInfo&) {}));
    mediationListeners_.push_back(events.displayFailed.AddListener([this](const wt::MediationErrorInfo&) { LoadRewardedAdApplovin(); }));
    mediationListeners_.push_back(events.hidden.AddListener([this](const wt::MediationAdInfo&) { LoadRewardedAdApplovin(); }));
    // Mediation pays when the reward is reported, without waiting for the ad to close. It uses the
    // same event as the direct network, so listeners need not know which one served.
    mediationListeners_.push_back(events.receivedReward.AddListener([this](const wt::MediationRewardInfo&) { OnRewardAdReward.Invoke(); }));
    // No load is started here, unlike for interstitials. The first comes from LoadRewardedAd;
    // after that the failure and hidden handlers keep requesting.
    IsRewardAdLoadedApplovin = false;
}

void TessaroSDK::LoadRewardedAdApplovin() {
    if (!commonIds.rewardApplovinID.empty()) wt::Mediation::LoadRewardedAd(commonIds.rewardApplovinID);
}

// --- app-open ads ---

void TessaroSDK::LoadAppOpenAd() {
    wt::Log::Warning("appOpenLoadEvent");
    if (commonIds.appOpenAdmobID.empty()) return;
    wt::Ref<TessaroSDK> self(this);
    wt::DirectAds::LoadAppOpen(
        DirectUnit(commonIds.appOpenAdmobID, commonIds.AppOpenAdmobTestID), wt::ScreenOrientation::LandscapeLeft,
        CreateAdRequest(), [self](std::shared_ptr<wt::DirectAd> loaded, const wt::AdError* error) {
            // Copied before the hop to the frame loop, because the error pointer may no longer be
            // valid when the closure runs.
            const std::string message = error ? error->message : "";
            wt::DirectAds::RunOnFrameLoop([self, loaded, message] {
                if (!self) return;
                // A failed load is logged and not retried; `ad` keeps its value until another call
                // succeeds.
                if (!loaded) return wt::Log::Info("Failed to load the ad. (reason: " + message + ")");
                self->ad = loaded;
            });
        });
}

void TessaroSDK::ShowAppOpenAd() {
    if (AdsRemoved()) return;
    // The ad stays in its slot while on screen, so a null test alone would allow a second show.
    // The flag goes up when the opening notification is handled.
    if (!ad || isShowingAd) return;
    // Listeners are attached at show time, because the ad arrives already loaded; they must be in
    // place before Show to catch its outcome.
    AddAppOpenListeners();
    ad->Show();
}

void TessaroSDK::AddAppOpenListeners() {
    const auto slot = &TessaroSDK::ad;
    wt::DirectAdListeners listeners;
    listeners.closed = OnFrameLoop(slot, ad, [](TessaroSDK& sdk) {
        wt::Log::Warning("Closed app open ad");
        sdk.isShowingAd = false;
        sdk.AppOpenGone();
    });
    listeners.failedToShow = OnFrameLoop(slot, ad, [](TessaroSDK& sdk, const wt::AdError& error) {
        wt::Log::Info("Failed to present the ad (reason: " + error.message + ")");
        wt::Log::Warning("Failed to present the ad");
        sdk.AppOpenGone();
    });
    listeners.opening = OnFrameLoop(slot, ad, [](TessaroSDK& sdk) {
        wt::Log::Warning("Displayed app open ad");
        sdk.isShowingAd = true;
    });
    listeners.impression = OnFrameLoop(slot, ad, [](TessaroSDK&) { wt::Log::Warning("Recorded ad impression"); });
    listeners.paid = OnFrameLoop(slot, ad, [](TessaroSDK&, const wt::AdValue& value) {
        wt::Log::Info("Received paid event. (currency: " + value.currencyCode + ", value: " + std::to_string(value.value));
    });
    ad->SetListeners(std::move(listeners));
}

// Runs only from handlers that OnFrameLoop has matched against `ad`, so the pointer is set. An
// app-open ad is shown once: after closing or failing to show it is dropped, and a successor is
// loaded for the next ShowAppOpenAd.
void TessaroSDK::AppOpenGone() {
    ad->ClearListeners();
    ad.reset();
    LoadAppOpenAd();
}

}  // namespace washtown
