#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ads/DataCountainer.h"
#include "missions/GenericSingletonClass.h"
#include "platform/engine/Engine.h"
#include "platform/services/DirectAdNetwork.h"

namespace washtown {

// The game's only gateway to advertising. Screens call a handful of
// operations; the facade picks the network and the unit. Notifications of the
// direct network arrive on its threads and are handed to the frame loop
// before any flag changes, so every flag is read and written on the frame loop.
class TessaroSDK : public GenericSingletonClass<TessaroSDK> {
public:
    static void Reflect(wt::TypeBuilder<TessaroSDK>& t);

    // Start-up, once, after the consent question.
    void ServerInitialized();

    void ShowBanner();
    void HideBanner();
    void ShowMREC();
    void HideMREC();
    void ShowInterstitial();
    void LoadRewardedAd();
    bool isRewardAdLoaded() const;
    void ShowRewardedAd();
    void ShowAppOpenAd();
    void LoadAppOpenAd();

    // Ads are removed once ad removal or everything is owned: the show calls of
    // banners, medium rectangles, interstitials and app-open ads do nothing.
    static bool AdsRemoved();

    // --- banners and the medium rectangle ---
    void RequestBannerSample();
    void ShowBannerAdAdmob();
    void ShowBannerAdAdmob_P();
    void HideBannerAdAdmob();
    void HideBannerAdAdmob_P();
    void RequestBannerAd();
    void RequestBannerAd_P();
    void DestroyBannerAd();
    void DestroyBannerAd_P();
    void InitializeMRecAds();
    void InitializeBannerAds();
    void ShowBannerApplovin();
    void HideBannerApplovin();

    // --- interstitials ---
    void RequestAndLoadInterstitialAd();
    void RequestAndLoadInterstitialAd_P();
    void RequestIntersitialOnCloseEvent();
    void RequestIntersitialOnCloseEvent_P();
    void DestroyInterstitialAd();
    void DestroyInterstitialAd_P();
    void ShowInterstitialAdmob();
    void ShowInterstitialAdmob_P();
    void ShowInterstitialAppLovin();
    void InitializeInterstitialAds();
    void LoadInterstitial();
    void RequestInterSample();

    // --- rewarded ads ---
    void InitializeRewardedAds();
    void LoadRewardedAdApplovin();
    void RequestRewardedAdAdmob();
    void LoadRewaredAdAdmob();
    void ShowRewardAdAdmob();
    void ShowRewardedAdApplovin();

    // A fresh request with the "npa" extra.
    wt::AdRequest CreateAdRequest() const;

    std::string GetAdmobBannerId() const { return commonIds.bannerAdmobID; }
    std::string GetAdmobInterId() const { return commonIds.interAdmobID; }
    std::string GetAdmobRewardId() const { return commonIds.rewardAdmobID; }
    std::string GetAdmobAppOpenId() const { return commonIds.appOpenAdmobID; }
    std::string GetApplovinBannerId() const { return commonIds.bannerApplovinID; }
    std::string GetApplovinInterId() const { return commonIds.interApplovinID; }
    std::string GetApplovinRewardId() const { return commonIds.rewardApplovinID; }
    std::string GetApplovinMrecId() const { return commonIds.mrecApplovinID; }
    bool IsAdAvailable() const { return ad != nullptr; }

    DataCountainer commonIds;
    bool isBannerAdmobShowed = false;
    bool isBannerAdmobShowed_P = false;
    int retryAttemptInterstitial = 0;
    int retryAttemptReward = 0;
    bool isRequestedBannerApplovin = false;
    bool IsRewardAdLoadedApplovin = false;
    bool mrecAdstatusLoaded = false;
    bool isMrecRequested = false;
    std::shared_ptr<wt::DirectAd> bannerView;
    std::shared_ptr<wt::DirectAd> bannerView_P;
    std::shared_ptr<wt::DirectAd> interstitialAd;
    std::shared_ptr<wt::DirectAd> interstitialAd_P;
    std::shared_ptr<wt::DirectAd> rewardedInterstitialAd;
    std::string NPA = "0";
    bool isDebugBuild = false;
    std::shared_ptr<wt::DirectAd> rewardedAd;
    wt::GameEvent<> OnRewardAdReward;
    bool IsBannerLoadedAdmob = false;
    bool IsBannerLoadedAdmob_P = false;
    bool IsIntersitialLoadedAdmob = false;
    bool IsIntersitialLoadedAdmob_P = false;
    bool IsRewardAdLoadedAdmob = false;
    bool isRequestedBannerAdmob_P = false;
    bool isRequestedBannerAdmob = false;
    bool isIntersitialRequested_P = false;
    bool isIntersitialRequested = false;
    bool isRewardedAdRequested = false;
    bool isRewardSuccess = false;
    std::shared_ptr<wt::DirectAd> ad;
    bool isShowingAd = false;
    // Failed direct loads since the last success: their retries wait 2, 4, ... 64 s of game time.
    int retryAttemptBannerAdmob = 0;
    int retryAttemptInterAdmob = 0;
    int retryAttemptInterAdmob_P = 0;
    int retryAttemptMrec = 0;

    // 2 to the power of the smaller of 6 and `attempts`, in seconds.
    static float RetryDelay(int attempts);

protected:
    void Awake() override;

private:
    struct BannerKind;
    struct InterstitialKind;
    static const BannerKind kPriorityBanner;
    static const BannerKind kNormalBanner;
    static const InterstitialKind kPriorityInterstitial;
    static const InterstitialKind kNormalInterstitial;

    void AdmobInit();
    void ApplovinInit();
    void HandleInitCompleteAction();
    // The unit a direct request uses: the test unit in a development build.
    std::string DirectUnit(const std::string& release, const std::string& test) const;
    // Runs `handler` on the frame loop if this facade is still there and `source` is still the ad in `slot`.
    template <class Handler>
    auto OnFrameLoop(std::shared_ptr<wt::DirectAd> TessaroSDK::*slot,
                     const std::shared_ptr<wt::DirectAd>& source, Handler handler);

    void RequestBanner(const BannerKind& kind);
    void DestroyBanner(const BannerKind& kind);
    void BannerFailed(const BannerKind& kind);
    void RequestInterstitial(const InterstitialKind& kind);
    void DestroyInterstitial(const InterstitialKind& kind);
    void CreateInterstitial(const InterstitialKind& kind);
    void InterstitialFailed(const InterstitialKind& kind);
    void InterstitialClosed(const InterstitialKind& kind);
    void CreateRewardedAd();
    void RewardedAdClosed();
    void AddAppOpenListeners();
    void AppOpenGone();

    std::vector<wt::ScopedConnection> mediationListeners_;  // interstitial, rewarded and the initialized notification
    std::vector<wt::ScopedConnection> mrecListeners_;
    std::vector<wt::ScopedConnection> bannerApplovinListeners_;
};

}  // namespace washtown
