/*
 * Follows a rewarded offer from the popup through the wait dialog to the ad, and checks when the
 * reward runs, whose action runs and what is left when no ad loads. The fixture wires the objects
 * by hand: the dialog is handed to ControllerManager, and each popup gets only its own title. The
 * countdown runs while the game's time scale is zero, so the tests advance it with SettleFor and
 * read the scale to see whether the game stands still.
 */
#include "ads/AdFacadeFixture.h"
#include "ads/RewardAdWait.h"
#include "ads/RewardedVideoAdPopupUI.h"
#include "gameplay/ControllerManager.h"

namespace washtown::testing {
namespace {

// A controller scene with an offer popup and its wait dialog, both closed, over a started facade.
class RewardedAdPrompt : public AdFacade {
protected:
    RewardedAdPrompt() {
        ControllerManager::instance.reset();
        TessaroSDK& facade = Started();
        sdk = &facade;
        wt::GameObject& waitObject = world.CreateObject("RewardAdWait");
        wait = &waitObject.AddComponent<RewardAdWait>();
        wt::GameObject& counter = world.CreateObject("Counter", &waitObject.transform());
        wait->counterText = &counter.AddComponent<wt::Text>();
        wait->loadFailedText = &world.CreateObject("Failed", &waitObject.transform());
        wait->crossButton = &world.CreateObject("Cross", &waitObject.transform());
        // Closed only after its parts are attached, so the dialog starts each test complete but
        // hidden.
        waitObject.SetActive(false);
        world.CreateObject("ControllerManager").AddComponent<ControllerManager>().rewardAdWait = wait;
        popup = NewPopup("Popup");
    }
    ~RewardedAdPrompt() override {
        ControllerManager::instance.reset();
        // An open popup holds the time scale at zero, which would otherwise reach the next test.
        wt::Time::SetTimeScale(1.0f);
    }
    RewardedVideoAdPopupUI* NewPopup(const std::string& name) {
        wt::GameObject& object = world.CreateObject(name);
        RewardedVideoAdPopupUI* offer = &object.AddComponent<RewardedVideoAdPopupUI>();
        offer->text_Title = &world.CreateObject("Title", &object.transform()).AddComponent<wt::Text>();
        offer->text_Title->SetText("FREE COINS");
        object.SetActive(false);
        return offer;
    }
    // Lets the wait dialog count down in real time and the ad run to its end.
    void WaitAndWatch() {
        // The countdown is 5 seconds, so this runs 5.1 and ends just after the ad has come up.
        SettleFor(RewardAdWait::kCountdownSeconds + 0.1f);
        Watch(wt::AdScreen::kRewardSeconds);
        Settle();
    }

    TessaroSDK* sdk = nullptr;
    RewardAdWait* wait = nullptr;
    RewardedVideoAdPopupUI* popup = nullptr;
};

TEST_F(RewardedAdPrompt, CountdownRunsInRealTimeAtTimeScaleZeroAndTheRewardRunsOnTheNextFrame) {
    int rewarded = 0;
    popup->Open([&] { ++rewarded; }, "", "WATCH AD TO SKIP THIS LEVEL.");
    Frames(1);
    EXPECT_EQ(popup->text_Title->text, "FREE COINS") << "an empty title keeps the popup's own";
    EXPECT_EQ(wt::Time::timeScale(), 0.0f);
    popup->OnClickWatchVideo();
    Settle();
    ASSERT_TRUE(sdk->isRewardAdLoaded()) << "loaded within the first second";
    std::vector<std::string> counts;
    for (int second = 0; second < RewardAdWait::kCountdownSeconds; ++second) {
        // Read before the second passes, so the first value is the full 5 and the last is 1; no ad
        // may cover the screen at any of these readings.
        counts.push_back(wait->counterText->text);
        EXPECT_EQ(Covering(), "") << "the full countdown, loaded or not";
        SettleFor(1.0f);
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    Settle();
    EXPECT_TRUE(log.Contains(wt::LogLevel::Info, "Rewarded Status:True"));
    EXPECT_EQ(Covering(), "reward");
    EXPECT_FALSE(wait->gameObject().activeSelf());
    Watch(wt::AdScreen::kRewardSeconds);
    EXPECT_EQ(rewarded, 1);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(wt::Time::timeScale(), 1.0f);
}

TEST_F(RewardedAdPrompt, SecondPopupTakesTheRewardListenerSoOnlyItsActionRuns) {
    int first = 0;
    int second = 0;
    popup->Open([&] { ++first; });
    popup->OnClickWatchVideo();
    SettleFor(RewardAdWait::kCountdownSeconds + 0.1f);
    ASSERT_EQ(Covering(), "reward");
    // One second is short of the reward time, so closing the ad now earns nothing and leaves the
    // first offer open.
    Watch(1.0, false);
    wt::AdScreen::Instance().Close();
    Settle();
    EXPECT_TRUE(popup->gameObject().activeSelf()) << "closed early: the offer stays, its listener too";

    // The first popup is still open and listening here, so the shared reward event has two
    // candidates and the counts show which one receives it.
    RewardedVideoAdPopupUI* next = NewPopup("Second popup");
    next->Open([&] { ++second; });
    next->OnClickWatchVideo();
    WaitAndWatch();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0) << "the first offer's action never runs for the second ad";
}

TEST_F(RewardedAdPrompt, NoAdAfterTheCountdownShowsTheFailureAndTheCloseControl) {
    WriteServices(R"({"directAds": {"offline": true}, "mediation": {"offline": true}})");
    Restart();
    // The fixture already started a facade with working networks. Its object goes first, then the
    // singleton, so that the new one starts under the offline settings.
    world.Destroy(sdk->gameObject());
    Frames(1);
    TessaroSDK::instance.reset();
    sdk = &Started();
    popup->Open([] { FAIL() << "no ad, no reward"; }, "DOUBLE REWARD", "WATCH AD TO DOUBLE YOUR REWARD", true);
    popup->OnClickWatchVideo();
    SettleFor(RewardAdWait::kCountdownSeconds + 0.1f);
    EXPECT_TRUE(log.Contains(wt::LogLevel::Info, "Rewarded Status:False"));
    EXPECT_TRUE(wait->crossButton->activeSelf() && wait->loadFailedText->activeSelf());
    EXPECT_FALSE(wait->counterText->gameObject().activeSelf());
    EXPECT_EQ(wt::Time::timeScale(), 0.0f) << "the game stays still until the player closes";
    // The dialog is closed first, then the offer; the checks on time and the medium rectangle come
    // after both.
    wait->CancelDialog();
    popup->OnClickCrossButton();
    EXPECT_EQ(wt::Time::timeScale(), 1.0f);
    EXPECT_FALSE(popup->mrecForcefullyHidden) << "the medium rectangle comes back";
}

}  // namespace
}  // namespace washtown::testing
