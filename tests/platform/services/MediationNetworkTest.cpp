/*
 * Checks the mediation layer, whose events must reach listeners on the frame loop and not inside
 * the call that caused them. The fixture subscribes to the events of three ad formats and writes
 * each one as a line of text into a shared list. Tests set the sandbox settings, initialise, then
 * load and show ads, settling in between so that the answers are delivered. They compare the list,
 * the ad screen and the event log with what they expect.
 */
#include <thread>

#include "support/SandboxServices.h"

namespace washtown::testing {
namespace {

class MediationNetwork : public SandboxServices {
protected:
    // Subscribes before any test initialises mediation, so the first event is recorded too. The
    // default values of the members below are already set when this body runs.
    MediationNetwork() {
        connections.push_back(wt::Mediation::Initialized().AddListener(
            [this](const wt::MediationSdkConfiguration& c) { Note(c.isSuccessfullyInitialized ? "initialized" : "initialized badly"); }));
        Listen("interstitial", wt::Mediation::Interstitial());
        Listen("rewarded", wt::Mediation::Rewarded());
        Listen("mrec", wt::Mediation::MRec());
    }
    void Listen(const std::string& format, wt::MediationFormatEvents& events) {
        // Calling info with a name returns the actual listener. It copies the format, because the
        // listeners run long after the parameter of Listen is gone.
        auto info = [this, format](const char* name) {
            return [this, format, name](const wt::MediationAdInfo&) { Note(format + " " + name); };
        };
        auto error = [this, format](const char* name) {
            return [this, format, name](const wt::MediationErrorInfo& e) { Note(format + " " + name + ": " + e.message); };
        };
        connections.push_back(events.loaded.AddListener(info("loaded")));
        connections.push_back(events.loadFailed.AddListener(error("load failed")));
        connections.push_back(events.displayed.AddListener(info("displayed")));
        connections.push_back(events.hidden.AddListener(info("hidden")));
        connections.push_back(events.displayFailed.AddListener(error("display failed")));
        connections.push_back(events.receivedReward.AddListener(
            [this, format](const wt::MediationRewardInfo&) { Note(format + " received reward"); }));
    }
    void Note(std::string name) {
        // Since events may arrive only on the frame loop, the list below needs no lock.
        EXPECT_EQ(std::this_thread::get_id(), frameLoop) << name << " arrived off the frame loop";
        heard.push_back(std::move(name));
    }
    void Start() {
        wt::Mediation::Initialize();
        Settle();
    }
    // Loads a rewarded ad, shows it and lets it run to its end.
    void WatchRewarded() {
        wt::Mediation::LoadRewardedAd("reward-unit");
        Settle();
        wt::Mediation::ShowRewardedAd("reward-unit");
        Settle();
        Watch(wt::AdScreen::kRewardSeconds);
    }

    // Taken when the fixture is constructed, on the thread that later runs the test body.
    std::thread::id frameLoop = std::this_thread::get_id();
    std::vector<std::string> heard;
    // Declared last and so destroyed first, while the list that the listeners write to still
    // exists.
    std::vector<wt::ScopedConnection> connections;
};

TEST_F(MediationNetwork, AnswersOnTheFrameLoopAfterTheCallNeverInsideIt) {
    WriteServices(R"({"mediation": {"loadDelaySeconds": 0}})");
    wt::Mediation::Initialize();
    EXPECT_TRUE(heard.empty());
    Settle();
    EXPECT_EQ(heard, std::vector<std::string>{"initialized"});

    wt::Mediation::LoadInterstitial("inter-unit");
    // The worker is done here but no frame has run, so the answer is still waiting.
    wt::ServiceWorker::WaitIdle();
    EXPECT_EQ(heard.size(), 1u) << "answers wait for the frame loop";
    Settle();
    EXPECT_TRUE(wt::Mediation::IsInterstitialReady("inter-unit"));
    EXPECT_FALSE(wt::Mediation::IsRewardedAdReady("inter-unit")) << "ready is per format";

    wt::Mediation::ShowInterstitial("inter-unit");
    // Show has returned, yet the last event is still the load: displaying is reported later as
    // well.
    EXPECT_EQ(heard.back(), "interstitial loaded");
    EXPECT_FALSE(wt::Mediation::IsInterstitialReady("inter-unit")) << "a shown ad is used up";
    Settle();
    Watch(wt::AdScreen::kCloseButtonSeconds);
    EXPECT_EQ(heard, (std::vector<std::string>{"initialized", "interstitial loaded", "interstitial displayed",
                                               "interstitial hidden"}));
    // The ad was used up and no new one loaded, so this Show has to fail.
    wt::Mediation::ShowInterstitial("inter-unit");
    Settle();
    EXPECT_EQ(heard.back(), "interstitial display failed: The ad is not ready");
}

TEST_F(MediationNetwork, RewardedPaysWhileOnScreenThenHidesAndCanBeSkippedUnattended) {
    Start();
    WatchRewarded();
    // The reward must be the last event but one, ahead of the ad being hidden.
    EXPECT_EQ(std::vector<std::string>(heard.end() - 2, heard.end()),
              (std::vector<std::string>{"rewarded received reward", "rewarded hidden"}));

    Restart();
    // Drops the first run's reward, which would otherwise spoil the count of zero below.
    heard.clear();
    WriteServices(R"({"mediation": {"skipRewarded": true}})");
    Start();
    WatchRewarded();
    EXPECT_EQ(heard.back(), "rewarded hidden");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "rewarded received reward"), 0);
}

TEST_F(MediationNetwork, MediumRectangleShownBeforeItLoadsAppearsOnceLoadedAndHides) {
    WriteServices(R"({"mediation": {"loadDelaySeconds": 0.05}})");
    Start();
    wt::Mediation::CreateMRec("mrec-unit", wt::AdPosition::BottomLeft);
    // No load is called for directly, and nothing is on screen yet. The request to show is
    // remembered and carried out when the ad arrives.
    wt::Mediation::ShowMRec("mrec-unit");
    EXPECT_TRUE(wt::AdScreen::Instance().Placed().empty());
    Settle();
    const auto placed = wt::AdScreen::Instance().Placed();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].position, wt::AdPosition::BottomLeft);
    EXPECT_EQ(placed[0].format, wt::AdFormat::MediumRectangle);
    wt::Mediation::HideMRec("mrec-unit");
    EXPECT_TRUE(wt::AdScreen::Instance().Placed().empty());
    // Hiding keeps the loaded ad, so it is back without another Settle.
    wt::Mediation::ShowMRec("mrec-unit");
    EXPECT_EQ(wt::AdScreen::Instance().Placed().size(), 1u) << "a loaded medium rectangle shows at once";
}

TEST_F(MediationNetwork, OfflineLoadsFailAndEachAttemptIsLogged) {
    WriteServices(R"({"mediation": {"offline": true, "loadDelaySeconds": 0}})");
    Start();
    wt::Mediation::LoadRewardedAd("reward-unit");
    Settle();
    EXPECT_EQ(heard.back(), "rewarded load failed: No network connection");
    // The first entry has two spaces because initialising belongs to no ad format and that part
    // stays empty.
    EXPECT_EQ(LoggedEvents(), (std::vector<std::string>{"mediation  initialised", "mediation rewarded request",
                                                        "mediation rewarded load failed"}));
    EXPECT_EQ(Logged().back().detail, "No network connection");
}

}  // namespace
}  // namespace washtown::testing
