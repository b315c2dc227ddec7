/*
 * Checks the ad facade against sandbox networks: request counts, fallbacks, retry timing, ad
 * removal, rewards and test units. A test writes service settings first when it needs failures or
 * delays, then starts the facade, makes show or load calls, lets the frames settle and reads
 * flags, the log or the ad screen. Seconds and SettleFor let time pass, and Watch plays out the
 * covering ad. Tests that start several facades destroy each one and step a frame before the next.
 */
#include <thread>

#include "ads/AdFacadeFixture.h"
#include "data/PlayerPrefKeys.h"
#include "platform/prefs/PrefsStore.h"

namespace washtown::testing {
namespace {

TEST_F(AdFacade, BannerRequestedOnceWhileLoadingAndHideBeforeItLoadsDestroysNothing) {
    // The short delay leaves the banner loading while the next three calls are made.
    WriteServices(R"({"directAds": {"loadDelaySeconds": 0.05}})");
    TessaroSDK& sdk = Started();
    sdk.ShowBanner();
    sdk.ShowBanner();
    sdk.HideBanner();
    EXPECT_TRUE(sdk.isRequestedBannerAdmob_P);
    Settle();
    EXPECT_EQ(Requests("banner-p"), 1);
    EXPECT_TRUE(sdk.isBannerAdmobShowed_P);
    EXPECT_TRUE(OnScreen("banner-p")) << "the banner hidden while loading appears once loaded";
    sdk.ShowBanner();
    Settle();
    EXPECT_EQ(Requests("banner-p"), 1) << "on screen blocks a second request";
    sdk.HideBanner();
    EXPECT_FALSE(OnScreen("banner-p"));
    EXPECT_FALSE(sdk.isBannerAdmobShowed_P || sdk.isRequestedBannerAdmob_P);
}

TEST_F(AdFacade, FailedPriorityBannerFallsBackToTheNormalOneAfterAPauseAndShowStartsWithPriorityAgain) {
    WriteServices(R"({"directAds": {"failingUnits": ["banner-p"]}})");
    TessaroSDK& sdk = Started();
    sdk.ShowBanner();
    Settle();
    EXPECT_FALSE(sdk.isRequestedBannerAdmob_P);
    EXPECT_EQ(Requests("banner"), 0) << "the fallback waits";
    // The first retry delay is 2 seconds, as RetryDelay(1) gives.
    Seconds(2.0f);
    Settle();
    EXPECT_TRUE(OnScreen("banner"));
    EXPECT_TRUE(sdk.isBannerAdmobShowed);
    EXPECT_EQ(sdk.retryAttemptBannerAdmob, 0) << "a success resets the pause";
    sdk.HideBanner();
    EXPECT_FALSE(OnScreen("banner"));
    sdk.ShowBanner();
    Settle();
    // Two in all: the one that failed at the start and a new one, since the fallback's success is
    // not remembered after the hide.
    EXPECT_EQ(Requests("banner-p"), 2);
}

TEST_F(AdFacade, OfflineRetriesWaitGrowingGameTimeAndStandStillAtTimeScaleZero) {
    WriteServices(R"({"directAds": {"offline": true, "loadDelaySeconds": 0}, "mediation": {"offline": true}})");
    TessaroSDK& sdk = Started();
    EXPECT_EQ(Requests("inter-p"), 1);
    sdk.ShowInterstitial();
    Settle();
    EXPECT_EQ(Covering(), "") << "nothing ready, nothing shown";
    wt::Time::SetTimeScale(0.0f);
    // A hundred seconds pass for the loop but none for the game, whose clock the retry delays
    // follow.
    SettleFor(100.0f);
    EXPECT_EQ(Requests("inter-p"), 1) << "no storm while time stands";
    wt::Time::SetTimeScale(1.0f);
    // Retries after 2, 4 and 8 seconds: three more requests within 14.5 s, not a fourth.
    SettleFor(14.5f);
    // One request at the start plus retries at 2, 6 and 14 seconds makes four. The counter is also
    // 4, one for each failure.
    EXPECT_EQ(Requests("inter-p"), 4);
    EXPECT_EQ(sdk.retryAttemptInterAdmob_P, 4);
    // The fourth retry is due at 14 + 16 = 30 seconds. This wait reaches 29.5 and the next one
    // 30.5.
    SettleFor(15.0f);
    EXPECT_EQ(Requests("inter-p"), 4) << "the fourth retry waits 16 s";
    SettleFor(1.0f);
    EXPECT_EQ(Requests("inter-p"), 5);

    // The delay doubles from 2 and stays at 64 from the sixth attempt on.
    const float expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (int attempt = 1; attempt <= 8; ++attempt)
        EXPECT_FLOAT_EQ(TessaroSDK::RetryDelay(attempt), expected[attempt - 1]) << attempt;
    wt::Time::SetTimeScale(1.0f);
}

TEST_F(AdFacade, AdRemovalSuppressesOnlyTheShowCalls) {
    for (const char* key : {PlayerPrefKeys::iap_RemoveAds, PlayerPrefKeys::iap_UnlockEverything}) {
        Restart();
        // The store is emptied so that each key is tested alone, the second without the first
        // still set.
        ResetStore();
        wt::PrefsStore::SetInt(key, 1);
        TessaroSDK& sdk = Started();
        EXPECT_TRUE(sdk.IsIntersitialLoadedAdmob_P) << key << ": interstitials keep loading";
        EXPECT_TRUE(sdk.IsAdAvailable()) << key << ": the app-open ad still loads";
        sdk.ShowBanner();
        sdk.ShowMREC();
        sdk.ShowInterstitial();
        sdk.ShowAppOpenAd();
        Settle();
        EXPECT_EQ(Requests("banner-p"), 0) << key;
        EXPECT_TRUE(wt::AdScreen::Instance().Placed().empty()) << key;
        EXPECT_EQ(Covering(), "") << key;
        sdk.LoadRewardedAd();
        Settle();
        sdk.ShowRewardedAd();
        Settle();
        EXPECT_EQ(Covering(), "reward") << key << ": rewarded ads are never suppressed";
        Watch(wt::AdScreen::kRewardSeconds);
        world.Destroy(sdk.gameObject());
        Frames(1);
    }
}

TEST_F(AdFacade, EveryDirectRequestCarriesTheStoredNpaAlsoAfterARestart) {
    wt::PrefsStore::SetString("npa", "1");
    for (int launch = 0; launch < 2; ++launch) {
        Restart();
        // Only records after this point are checked, so a pass cannot be satisfied by an earlier
        // launch.
        const std::size_t before = Logged().size();
        TessaroSDK& sdk = Started();
        sdk.ShowBanner();
        sdk.LoadRewardedAd();
        Settle();
        int direct = 0;
        const std::vector<wt::AdEventRecord> logged = Logged();
        for (std::size_t i = before; i < logged.size(); ++i) {
            const wt::AdEventRecord& r = logged[i];
            if (r.network != "direct" || r.event != "request") continue;
            ++direct;
            EXPECT_EQ(r.npa, "1") << r.format << " " << r.unit;
        }
        EXPECT_GE(direct, 5) << "app open, two interstitials, banner, rewarded";
        world.Destroy(sdk.gameObject());
        Frames(1);
    }
}

TEST_F(AdFacade, InterstitialsShowPriorityThenNormalThenMediation) {
    TessaroSDK& sdk = Started();
    ASSERT_TRUE(sdk.IsIntersitialLoadedAdmob_P && sdk.IsIntersitialLoadedAdmob);
    const std::vector<std::string> order = {"inter-p", "inter", "m-inter"};
    // Both direct interstitials are already loaded, so the failing settings hit only the loads
    // that follow. The first show takes inter-p, the second finds it gone and takes inter, and the
    // third has only mediation left.
    WriteServices(R"({"directAds": {"failingUnits": ["inter-p", "inter"]}})");
    wt::DirectAds::Initialize(nullptr);  // the next direct loads read the new settings
    Settle();
    for (const std::string& expected : order) {
        sdk.ShowInterstitial();
        Settle();
        EXPECT_EQ(Covering(), expected);
        Watch(wt::AdScreen::kCloseButtonSeconds);
    }
}

TEST_F(AdFacade, RewardedPrefersTheDirectAdAndRewardsOnlyAWatchedOne) {
    TessaroSDK& sdk = Started();
    int rewards = 0;
    std::thread::id rewardedOn;
    const wt::ScopedConnection listener = sdk.OnRewardAdReward.AddListener([&] {
        ++rewards;
        rewardedOn = std::this_thread::get_id();
    });
    EXPECT_FALSE(sdk.isRewardAdLoaded());
    sdk.LoadRewardedAd();
    sdk.LoadRewardedAd();
    Settle();
    EXPECT_EQ(Requests("reward"), 1) << "a request in progress blocks a second";
    // One call loads from both networks, so using up the direct ad below leaves the mediation ad
    // in reserve.
    ASSERT_TRUE(sdk.IsRewardAdLoadedAdmob && sdk.IsRewardAdLoadedApplovin);

    sdk.ShowRewardedAd();
    Settle();
    EXPECT_EQ(Covering(), "reward");
    EXPECT_TRUE(sdk.IsRewardAdLoadedAdmob) << "stays until the ad closes";
    Watch(1.0, false);
    wt::AdScreen::Instance().Close();
    Settle();
    EXPECT_EQ(rewards, 0) << "closed before the countdown ended";
    EXPECT_FALSE(sdk.IsRewardAdLoadedAdmob);
    EXPECT_TRUE(sdk.IsRewardAdLoadedApplovin);

    sdk.ShowRewardedAd();
    // Checked before Settle: the mediation flag drops inside the show call, while the direct one
    // stayed set until its ad closed.
    EXPECT_FALSE(sdk.IsRewardAdLoadedApplovin) << "cleared at once";
    Settle();
    EXPECT_EQ(Covering(), "m-reward");
    Watch(wt::AdScreen::kRewardSeconds);
    EXPECT_EQ(rewards, 1);

    // Another load makes a direct ad available again, so the thread checked below is that of a
    // direct reward; the one before came from mediation.
    sdk.LoadRewardedAd();
    Settle();
    sdk.ShowRewardedAd();
    Settle();
    Watch(wt::AdScreen::kRewardSeconds);
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(rewardedOn, std::this_thread::get_id()) << "the direct reward reaches the game on the frame loop";
}

TEST_F(AdFacade, AppOpenShowsOnceLoadedOneAtATimeAndLoadsTheNextAfterItCloses) {
    WriteServices(R"({"directAds": {"initDelaySeconds": 0.05}})");
    TessaroSDK& sdk = Facade();
    sdk.ServerInitialized();
    // This call finds no ad because initialisation is still delayed, and the test asks again once
    // one has loaded.
    sdk.ShowAppOpenAd();
    Frames(1);
    EXPECT_EQ(Covering(), "") << "nothing loaded yet";
    Settle(4);
    ASSERT_TRUE(sdk.IsAdAvailable());
    sdk.ShowAppOpenAd();
    Settle();
    EXPECT_TRUE(sdk.isShowingAd);
    EXPECT_TRUE(log.Contains(wt::LogLevel::Warning, "Displayed app open ad"));
    EXPECT_TRUE(log.Contains(wt::LogLevel::Info, "Received paid event. (currency: USD, value: 1500"));
    // Made while the first ad covers the screen, so it must neither show nor load another; the
    // count of 2 below is the start-up load and the one after closing.
    sdk.ShowAppOpenAd();
    Watch(wt::AdScreen::kCloseButtonSeconds);
    EXPECT_FALSE(sdk.isShowingAd);
    EXPECT_TRUE(log.Contains(wt::LogLevel::Warning, "Closed app open ad"));
    EXPECT_EQ(Requests("appopen"), 2) << "one show, the next ad loading";
    EXPECT_TRUE(sdk.IsAdAvailable());
}

TEST_F(AdFacade, DevelopmentBuildUsesTheSandboxTestUnitsAndRegistersTheTestDevice) {
    wt::Application::SetDevelopmentBuild(true);
    TessaroSDK& sdk = Facade();
    // Cleared before ServerInitialized, so start-up already sees the missing priority unit.
    sdk.commonIds.Priority_bannerAdmobID.clear();
    sdk.ServerInitialized();
    Settle(4);
    sdk.ShowBanner();
    sdk.RequestBannerSample();
    Settle();
    // The priority and the normal interstitial share one test unit, which gives two requests.
    EXPECT_EQ(Requests(sdk.commonIds.InterAdmobTestID), 2);
    EXPECT_EQ(Requests(sdk.commonIds.AppOpenAdmobTestID), 1);
    EXPECT_EQ(Requests(sdk.commonIds.BannerAdmobTestID), 1) << "no priority banner without its release unit";
    EXPECT_TRUE(log.Contains(wt::LogLevel::Warning, "Normal Admob banner loaded"));
    EXPECT_EQ(wt::Mediation::TestDeviceAdvertisingIdentifiers(),
              std::vector<std::string>{sdk.commonIds.TestDeviceAdvertisingID});
    EXPECT_EQ(sdk.GetAdmobBannerId(), "banner") << "the identifier properties read the release units";
}

TEST_F(AdFacade, MediumRectangleShownBeforeItLoadsAppearsAndRemovalStillLetsItHide) {
    WriteServices(R"({"mediation": {"initDelaySeconds": 0.05}})");
    TessaroSDK& sdk = Facade();
    sdk.ServerInitialized();
    // Called while mediation is still initialising; the wish to show is kept until the ad has
    // loaded.
    sdk.ShowMREC();
    Settle(4);
    EXPECT_TRUE(sdk.mrecAdstatusLoaded);
    EXPECT_TRUE(OnScreen("m-mrec"));
    wt::PrefsStore::SetInt(PlayerPrefKeys::iap_RemoveAds, 1);
    // Hiding must work after a purchase, or a rectangle already on screen could not be taken away.
    sdk.HideMREC();
    EXPECT_FALSE(OnScreen("m-mrec"));
    sdk.ShowMREC();
    EXPECT_FALSE(OnScreen("m-mrec"));
}

}  // namespace
}  // namespace washtown::testing
