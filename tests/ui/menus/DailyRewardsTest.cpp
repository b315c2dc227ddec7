/*
 * Runs the daily rewards window against a device clock that the tests move by hand. A test may
 * first store an earlier claim in the prefs, then opens the menu, and then returns or claims at
 * chosen times. The calendar works out the day on offer from the stored day and time, the window
 * shows it as cell states and status text, and a claim writes the prefs and pays the coins. The
 * stored values have to be in place before OpenMenu, since the calendar starts from them.
 */
#include "ui/menus/DailyRewards.h"

#include "data/PlayerPrefKeys.h"
#include "data/VirtualCurrency.h"
#include "platform/assets/Assets.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Canvas.h"
#include "support/PrefsFixture.h"
#include "ui/menus/DailyRewardsInterface.h"
#include "ui/menus/MoveUIElement.h"

namespace washtown::testing {
namespace {

using namespace std::chrono;

constexpr wt::LocalTime kChristmasEve{local_days(2026y / 12 / 24) + 10h};

// The shipped daily rewards window (seven days of coins) in a menu with a
// coin balance, on a device whose clock the test sets.
class DailyCalendar : public PrefsFixture {
protected:
    DailyCalendar() {
        wt::Assets::SetRoot(WASHTOWN_SOURCE_DIR "/assets");
        // The calendar and the currency are static instances that outlive a test's world, so they
        // are dropped before and after each test. The clock is shared in the same way and goes
        // back to the system's in the destructor.
        DailyRewards::_instance.reset();
        VirtualCurrency::instance.reset();
        wt::DeviceClock::Set({kChristmasEve, 0min}, false);
    }
    ~DailyCalendar() override {
        DailyRewards::_instance.reset();
        VirtualCurrency::instance.reset();
        wt::DeviceClock::UseSystem();
    }
    // The menu scene starting at the device's time.
    void OpenMenu() {
        world.CreateObject("Coins").AddComponent<VirtualCurrency>();
        wt::GameObject& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<wt::Canvas>();
        std::string error;
        const auto prefab = wt::Assets::Load<wt::Prefab>("prefabs/DailyRewards.json", error);
        // A failed assertion here leaves only this helper. The test itself goes on, with calendar
        // and window still null.
        ASSERT_TRUE(prefab) << error;
        wt::GameObject* root = wt::Instantiate(*prefab, &canvas.transform());
        ASSERT_TRUE(root);
        calendar = root->GetComponent<DailyRewards>();
        window = root->GetComponent<DailyRewardsInterface>();
        // One frame lets the new components start before a test reads them.
        Frames(1);
    }
    // The player comes back to the game at `time`.
    void ReturnAt(wt::LocalTime time) {
        // The clock has to move before the pause and resume, because coming back is when the
        // calendar takes the new time. The window is then refreshed by direct calls rather than by
        // a frame, which keeps the time exact.
        wt::DeviceClock::Set({time, 0min}, false);
        world.NotifyApplicationPause(true);
        world.NotifyApplicationPause(false);
        window->UpdateUI();
        window->CheckTimeDifference();
    }
    // Claims now, at the device's time to the microsecond (a frame would move the calendar's clock on).
    void ClaimAt(wt::LocalTime time) {
        ReturnAt(time);
        window->buttonClaim->Press();
    }
    bool WindowOpen() const { return window->panel->activeSelf(); }
    int Coins() const { return VirtualCurrency::instance->GetCurrency(Enums::CurrencyType::Coin); }
    std::string States() const {
        // One letter per day, in order: A can be claimed, N is not open, C is claimed. The state's
        // numeric value picks the letter, so the order of that enum matters here.
        std::string states;
        for (const auto& cell : window->dailyRewardsUI)
            states += "ANC"[static_cast<int>(cell->State())];
        return states;
    }
    std::string Status() const { return window->textTimeDue->text; }

    DailyRewards* calendar = nullptr;
    DailyRewardsInterface* window = nullptr;
};

TEST_F(DailyCalendar, AFirstStartOffersDayOneAndTheWindowOpensByItself) {
    OpenMenu();
    ASSERT_EQ(window->dailyRewardsUI.size(), 7u);
    EXPECT_TRUE(WindowOpen());
    EXPECT_EQ(calendar->availableReward, 1);
    EXPECT_EQ(States(), "ANNNNNN");
    EXPECT_EQ(Status(), "You can claim your reward!");
    EXPECT_TRUE(window->buttonClaim->gameObject().activeSelf());
    EXPECT_FALSE(window->buttonClose->gameObject().activeSelf());
}

TEST_F(DailyCalendar, ClaimTimesDecideTheDayOnOffer) {
    struct Step {
        hours sinceFirstClaim;
        minutes andMinutes;
        bool claim;
        int available;  // after returning (and claiming, if so)
        const char* states;
    };
    // A day's wait opens the next day; a 48-hour gap starts the series again.
    const Step steps[] = {
        {0h, 0min, true, 0, "CNNNNNN"},
        {23h, 59min, false, 0, "CNNNNNN"},
        {24h, 0min, false, 2, "CANNNNN"},
        {24h, 0min, true, 0, "CCNNNNN"},
        {48h, 0min, false, 3, "CCANNNN"},
        {98h, 0min, false, 1, "ANNNNNN"},
        {98h, 0min, true, 0, "CNNNNNN"},
    };
    OpenMenu();
    // The steps share one open menu, so each builds on the claims before it. The wait counts from
    // the last claim, not the first: at 48h the last claim was at 24h, so day 3 opens, and at 98h
    // the gap is 74 hours and the series starts again.
    for (const Step& step : steps) {
        const wt::LocalTime time = kChristmasEve + step.sinceFirstClaim + step.andMinutes;
        if (step.claim) ClaimAt(time);
        else ReturnAt(time);
        EXPECT_EQ(calendar->availableReward, step.available) << step.sinceFirstClaim.count() << " h";
        EXPECT_EQ(States(), step.states) << step.sinceFirstClaim.count() << " h";
    }
    // Day one, day two, and day one again after the series restarted.
    EXPECT_EQ(Coins(), 100 + 150 + 100);
}

TEST_F(DailyCalendar, OneMinuteBeforeTheNextDayTheWindowSaysHowLong) {
    OpenMenu();
    ClaimAt(kChristmasEve);
    // 24h less 23h 59min leaves the one minute shown in the text.
    ReturnAt(kChristmasEve + 23h + 59min);
    EXPECT_EQ(Status(), "Come back in 00:01:00 for your next reward");
    EXPECT_FALSE(window->buttonClaim->gameObject().activeSelf());
    EXPECT_TRUE(window->buttonClose->gameObject().activeSelf());
    ReturnAt(kChristmasEve + 24h);
    EXPECT_EQ(Status(), "You can claim your reward!");
}

TEST_F(DailyCalendar, ClaimingStoresTheDayAndTimeAndPaysOnce) {
    OpenMenu();
    ClaimAt(kChristmasEve);
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(wt::PrefsStore::GetInt(PlayerPrefKeys::LastReward, 0), 1);
    // The stored form has seven decimals and the device's offset, which the fixture sets to zero.
    // The exact match works because no frame runs between setting the clock and claiming.
    EXPECT_EQ(wt::PrefsStore::GetString(PlayerPrefKeys::LastRewardTime, ""), "2026-12-24T10:00:00.0000000+00:00");
    EXPECT_TRUE(window->panelReward->activeSelf());
    EXPECT_EQ(window->textReward->text, "You got 100 Coins!");

    // Calls the calendar directly, past the window's button, to show that the calendar itself
    // refuses the second claim.
    calendar->ClaimPrize();
    EXPECT_EQ(Coins(), 100);
    EXPECT_TRUE(log.Contains(wt::LogLevel::Error, "Error! The player is trying to claim the same reward twice."));
}

TEST_F(DailyCalendar, AfterTheLastDayTheNextDayIsDayOneAgain) {
    // Claimed 25 hours before the device's time, so a new day is due. There is no day 8, so the
    // stored day falls back to 0 and day 1 is on offer.
    wt::PrefsStore::SetInt(PlayerPrefKeys::LastReward, 7);
    wt::PrefsStore::SetString(PlayerPrefKeys::LastRewardTime, "2026-12-23T09:00:00.0000000+00:00");
    OpenMenu();
    EXPECT_EQ(calendar->availableReward, 1);
    EXPECT_EQ(calendar->lastReward, 0);
    EXPECT_EQ(States(), "ANNNNNN");
    ClaimAt(kChristmasEve);
    EXPECT_EQ(Coins(), 100);
}

TEST_F(DailyCalendar, AClockSetBackADayCountsLikeADayForward) {
    wt::PrefsStore::SetInt(PlayerPrefKeys::LastReward, 3);
    wt::PrefsStore::SetString(PlayerPrefKeys::LastRewardTime, "2026-12-24T10:00:00.0000000+00:00");
    // The device now stands at 09:00 on the 23rd, 25 hours before the stored claim. The size of
    // the gap counts and not its sign, so day 4 opens.
    wt::DeviceClock::Set({kChristmasEve - 25h, 0min}, false);
    OpenMenu();
    EXPECT_EQ(calendar->availableReward, 4);
    EXPECT_EQ(States(), "CCCANNN");
}

TEST_F(DailyCalendar, AdvancingTheDebugTimeOpensTheNextDayAndTheClaimKeepsTheShift) {
    OpenMenu();
    ClaimAt(kChristmasEve);
    // The button adds 24 hours to the calendar's time while the device clock stays put. The second
    // claim is therefore stored as the 25th, and the shift itself is kept in the prefs as 24.
    window->buttonAdvanceDay->Press();
    EXPECT_EQ(calendar->availableReward, 2);
    window->buttonClaim->Press();
    EXPECT_EQ(wt::PrefsStore::GetString(PlayerPrefKeys::LastRewardTime, ""), "2026-12-25T10:00:00.0000000+00:00");
    EXPECT_EQ(wt::PrefsStore::GetInt(PlayerPrefKeys::DebugTime, 0), 24);
    EXPECT_EQ(Coins(), 100 + 150);
}

TEST_F(DailyCalendar, AStoredTimeThatIsNotATimeStartsTheSeriesAgain) {
    // The stored day is dropped along with the unreadable time; otherwise day 5 could be on offer.
    wt::PrefsStore::SetInt(PlayerPrefKeys::LastReward, 4);
    wt::PrefsStore::SetString(PlayerPrefKeys::LastRewardTime, "yesterday-ish");
    OpenMenu();
    EXPECT_EQ(calendar->availableReward, 1);
    EXPECT_EQ(States(), "ANNNNNN");
}

TEST_F(DailyCalendar, CoinsFlyFromTheClaimedDayToTheBalanceAndTheWindowCloses) {
    OpenMenu();
    Seconds(1.0f);  // the window has opened and laid out its days
    // One second on, to match the second of frames just run.
    ClaimAt(kChristmasEve + 1s);
    wt::GameObject* coins = window->coinsContainer.get();
    ASSERT_TRUE(coins);
    EXPECT_TRUE(coins->activeSelf());
    const auto* firstCoin = window->coinsImage.front()->GetComponent<wt::RectTransform>();
    const auto* dayOne = window->dailyRewardsUI.front()->GetComponent<wt::RectTransform>();
    const glm::vec2 target = ScreenCentre(*window->coinAnimationTargetPosition);
    EXPECT_LT(glm::distance(ScreenCentre(*firstCoin), ScreenCentre(*dayOne)), 150.0f) << "they start at the day";
    const float before = glm::distance(ScreenCentre(*firstCoin), target);
    Seconds(0.5f);
    // Half a second at 250 pixels a second is 125 pixels. The tolerance leaves room for whole
    // frames.
    EXPECT_NEAR(before - glm::distance(ScreenCentre(*firstCoin), target), 125.0f, 10.0f) << "250 pixels a second";
    window->buttonCloseReward->Press();
    Seconds(0.5f);
    EXPECT_FALSE(WindowOpen());
    // The coins keep flying after the window has closed, and their container is hidden once they
    // are done. It is hidden rather than destroyed, so the pointer taken earlier can still be
    // read.
    Seconds(12.0f);
    EXPECT_FALSE(coins->activeSelf()) << "every coin landed";
}

}  // namespace
}  // namespace washtown::testing
