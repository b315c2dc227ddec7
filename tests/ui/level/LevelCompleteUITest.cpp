/*
 * Tests the level complete screen from its activation to the buttons that leave it. Activating the
 * screen pays the reward and marks the mission completed; the congratulation panel then gives way
 * to the stats, where the coin text counts up while the stored balance stays put. The fixture
 * builds the screen inactive, so each test chooses the moment of activation through Open. Coins,
 * mission, settings and ad facade come from the shared level fixture, and results are read from
 * the balance, the prefs, the analytics store and the texts.
 */
#include "characters/VehicleEnterExit.h"
#include "data/PlayerPrefKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "ui/level/LevelCompleteUI.h"
#include "ui/level/LevelScreens.h"

namespace washtown::testing {
namespace {

// The complete screen, closed, with its two panels, coin text and four buttons.
class LevelComplete : public LevelScreens {
protected:
    LevelComplete() {
        wt::GameObject& object = world.CreateObject("LevelCompleteUI");
        // Switched off before the component is added, so that the screen's activation, which pays
        // the reward, does not happen while its fields are still unset.
        object.SetActive(false);
        screen = &object.AddComponent<LevelCompleteUI>();
        screen->conguratsPanel = &world.CreateObject("Congratulations", &object.transform());
        screen->statsPanel = &world.CreateObject("Stats", &object.transform());
        screen->text_TMPro_Coins = &world.CreateObject("Coins", &screen->statsPanel->transform()).AddComponent<wt::Text>();
        screen->text_TMPro_Coins->SetText("0");
        screen->text_Balance = &world.CreateObject("Balance", &screen->statsPanel->transform()).AddComponent<wt::Text>();
        screen->button_Next = &NewButton("Next", object);
        screen->button_Restart = &NewButton("Restart", object);
        screen->button_Home = &NewButton("Home", object);
        screen->button_DoubleReward = &NewButton("DoubleReward", object);
        screen->conguratsPanel->SetActive(false);
        screen->statsPanel->SetActive(false);
        manager->Ui().dialogues.completePanel = screen;
    }
    void Open() { screen->gameObject().SetActive(true); }
    // The stored balance, as opposed to Shown, which reads the animated text and lags behind it
    // during the count.
    int Balance() const { return coins->GetCurrency(Enums::CurrencyType::Coin); }
    std::string Shown() const { return screen->text_TMPro_Coins->text; }

    LevelCompleteUI* screen = nullptr;
};

TEST_F(LevelComplete, PaysTheRewardOnceAtActivationAndTwiceAfterAGrantedDouble) {
    constexpr int kStartBalance = 40;
    coins->AddCurrency(Enums::CurrencyType::Coin, kStartBalance);
    Open();
    EXPECT_EQ(Balance(), kStartBalance + kReward) << "paid before the player presses anything";
    EXPECT_TRUE(mission->Info().completed);
    EXPECT_EQ(wt::PrefsStore::GetInt(PlayerPrefKeys::Level(kMissionId), 0), 1);
    EXPECT_TRUE(screen->conguratsPanel->activeSelf());
    // Stops just after the panels change over, so the count has begun but is far from done and the
    // checks below catch it midway.
    SettleFor(LevelCompleteUI::kCongratulationSeconds + 0.1f);
    EXPECT_FALSE(screen->conguratsPanel->activeSelf());
    EXPECT_TRUE(screen->statsPanel->activeSelf());
    const int rising = std::stoi(Shown());
    EXPECT_GT(rising, 0);
    EXPECT_LT(rising, kReward) << "counts up from 0";
    EXPECT_EQ(screen->text_Balance->text, std::to_string(kStartBalance + rising)) << "the counted coins land in the balance";
    SettleFor(2.0f);
    EXPECT_EQ(Shown(), "250");
    // The stored balance was 290 from the start, and the shown one climbs from 40 to meet it.
    EXPECT_EQ(screen->text_Balance->text, std::to_string(kStartBalance + kReward));
    EXPECT_EQ(Balance(), kStartBalance + kReward) << "counting pays nothing more";

    ASSERT_EQ(Covering(), "inter-p") << "the stats open behind an interstitial";
    // The interstitial has to be out of the way before the double reward button is pressed.
    Watch(wt::AdScreen::kCloseButtonSeconds);
    screen->button_DoubleReward->Press();
    RewardedVideoAdPopupUI* popup = manager->Ui().dialogues.rewardedVideoAdPopup.get();
    ASSERT_TRUE(popup->gameObject().activeSelf());
    EXPECT_TRUE(popup->mrecForcefullyHidden);
    popup->OnClickWatchVideo();
    SettleFor(RewardAdWait::kCountdownSeconds + 0.1f);
    ASSERT_EQ(Covering(), "reward");
    Watch(wt::AdScreen::kRewardSeconds);
    Settle();
    EXPECT_TRUE(log.Contains(wt::LogLevel::Info, "Adding Double Reward..."));
    EXPECT_EQ(Shown(), "500");
    // The double adds one more reward on top of the one already paid: 40 + 2 * 250 = 540.
    EXPECT_EQ(Balance(), kStartBalance + 2 * kReward);
    EXPECT_EQ(screen->text_Balance->text, std::to_string(kStartBalance + 2 * kReward));
    EXPECT_FALSE(screen->button_DoubleReward->gameObject().activeSelf()) << "one double per level";
}

TEST_F(LevelComplete, CountingTakesAsLongAtAnyFrameRate) {
    // At 100 coins a second the 250 coin reward takes 2.5 seconds, which is the time expected at
    // both frame rates.
    settings->Configurations().settingsConfig.coinsCountingSpeed = 100.0f;
    for (const float frame : {1.0f / 60.0f, 1.0f / 24.0f}) {
        SCOPED_TRACE(frame);
        // The panels are closed by hand as well, because a stats panel left open from the first
        // round would end the wait below at once and start the clock too early.
        screen->gameObject().SetActive(false);
        screen->conguratsPanel->SetActive(false);
        screen->statsPanel->SetActive(false);
        Open();
        while (!screen->statsPanel->activeSelf()) world.Step(frame);
        const double start = world.time().time;
        while (Shown() != "250" && world.time().time < start + 10.0) world.Step(frame);
        // The end is only seen on a whole frame, so the result may be off by one frame's length.
        EXPECT_NEAR(world.time().time - start, 2.5, frame + 1e-4);
    }
}

TEST_F(LevelComplete, EachWinCountsOnceAndNamesItsTheme) {
    struct Case {
        int theme;
        const char* event;
    };
    // The level number in the event rises with each win, from 1 to 4, whatever the theme. Themes 1
    // and 3 add a mode to the name, while 0 and 9 use the plain form.
    const Case cases[] = {{0, "Win_Level_1"}, {1, "Win_CarrierMode_Level_2"}, {3, "Win_SpecialMode_Level_3"}, {9, "Win_Level_4"}};
    for (const Case& c : cases) {
        settings->Selections().levelSelection.themeNo = c.theme;
        // The screen counts a win when it is activated, so it must be switched off before Open can
        // trigger the next one.
        screen->gameObject().SetActive(false);
        Open();
        EXPECT_EQ(screen->playedThemeNo, c.theme);
    }
    EXPECT_EQ(wt::PrefsStore::GetInt(PlayerPrefKeys::completedLevelIndex, 0), 4);
    const std::vector<std::string> names = AnalyticsNames();
    for (const Case& c : cases) EXPECT_EQ(Count(names, c.event), 1) << c.event;
}

TEST_F(LevelComplete, RestartTakesTheCompletedMarkBackAndNextSavesWhereThePlayerStands) {
    Open();
    Frames(1);
    screen->button_Restart->Press();
    EXPECT_FALSE(mission->Info().completed);
    // The fallback of 1 makes this pass only if a 0 was really stored; a missing key would read as
    // 1.
    EXPECT_EQ(wt::PrefsStore::GetInt(PlayerPrefKeys::Level(kMissionId), 1), 0);
    EXPECT_EQ(Balance(), kReward) << "the coins stay";

    wt::GameObject& vehicle = world.CreateObject("Vehicle");
    vehicle.transform().SetPosition({6.0f, 0.0f, -9.0f});
    manager->activePlayerVehicle = &vehicle.AddComponent<VehicleEnterExit>();
    // Player and vehicle differ in x, so saving one position in place of the other would show.
    manager->playerTracker->transform().SetPosition({4.0f, 0.0f, -9.0f});
    screen->button_Next->Press();
    const GamePlayVariables& saved = settings->GameplayVariables();
    EXPECT_TRUE(saved.comingFromGP) << "the next load puts the player back here";
    EXPECT_EQ(saved.playerPosition, glm::vec3(4.0f, 0.0f, -9.0f));
    EXPECT_EQ(saved.vehiclePosition, glm::vec3(6.0f, 0.0f, -9.0f));
    const std::vector<std::string> names = AnalyticsNames();
    EXPECT_EQ(Count(names, "LevelComplete_RestartClick0"), 1);
    EXPECT_EQ(Count(names, "LevelComplete_NextClick0"), 1);
}

}  // namespace
}  // namespace washtown::testing
