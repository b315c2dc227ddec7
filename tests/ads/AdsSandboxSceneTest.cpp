/*
 * Loads the AdsSandbox scene and drives it through its buttons and arrow keys, checking the ads on
 * screen, the focus and pause callbacks, the purchase and the coin balance. Each test begins with
 * the singletons cleared and the scene loaded anew, then acts through Press or Key, which let the
 * world settle before the test looks at the result.
 */
#include "ads/AdsSandbox.h"
#include "ads/RewardedVideoAdPopupUI.h"
#include "ads/TessaroSDK.h"
#include "data/VirtualCurrency.h"
#include "gameplay/ControllerManager.h"
#include "platform/assets/Assets.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiSystem.h"
#include "purchases/IAPManager.h"
#include "purchases/MyIAPManager.h"
#include "support/SandboxServices.h"

namespace washtown::testing {
namespace {

// What a phone tells the game when something covers it.
struct CoverWatcher : wt::Component {
    std::vector<std::string> heard;
    void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
};

// The ad and purchase sandbox as a player meets it, headless: full-screen ads close by themselves.
class AdsSandboxScene : public SandboxServices {
protected:
    void SetUp() override {
        // Cleared before the scene loads, so the components in it do not meet instances left by an
        // earlier test.
        Forget();
        wt::Assets::SetRoot(WASHTOWN_SOURCE_DIR "/assets");
        wt::AdScreen::Instance().SetUnattended(true);
        ASSERT_TRUE(wt::SceneManager::Of(world).LoadScene("AdsSandbox"));
        Settle(4);
    }
    void TearDown() override {
        // The ad screen is a shared instance, so the unattended mode must be switched back for
        // other tests.
        wt::AdScreen::Instance().SetUnattended(false);
        Forget();
    }
    static void Forget() {
        TessaroSDK::instance.reset();
        IAPManager::instance.reset();
        MyIAPManager::instance.reset();
        VirtualCurrency::instance.reset();
        ControllerManager::instance.reset();
    }
    void Press(const std::string& button) {
        wt::GameObject* object = world.Find(button);
        // ASSERT_TRUE returns from this helper only: a missing button is reported before the
        // pointer is used, and the calling test carries on with its next line.
        ASSERT_TRUE(object) << button;
        object->GetComponent<wt::Button>()->Press();
        Settle();
    }
    static bool OnScreenFormat(wt::AdFormat format) {
        for (const wt::PlacedAd& ad : wt::AdScreen::Instance().Placed())
            if (ad.format == format) return true;
        return false;
    }
    std::string Flags() { return world.Find("Flags")->GetComponent<wt::Text>()->text; }
    void Key(wt::Key key) {
        wt::InputSystem& input = wt::InputSystem::Of(world);
        input.state.SetKey(key, true);
        Frames(1);
        // Released after one frame, so that a second press of the same key counts as new; the
        // keyboard test presses RightArrow and Return twice each.
        input.state.SetKey(key, false);
        Settle();
    }
};

TEST_F(AdsSandboxScene, ButtonsShowEachFormatAndAPurchaseRemovesTheAds) {
    EXPECT_TRUE(log.Contains(wt::LogLevel::Info, "In-App Purchasing successfully initialized"));
    Press("Show banner");
    Press("Show MREC");
    EXPECT_TRUE(OnScreenFormat(wt::AdFormat::Banner));
    EXPECT_TRUE(OnScreenFormat(wt::AdFormat::MediumRectangle));
    ASSERT_TRUE(world.Find("Banner")) << "the overlay draws the banner";
    EXPECT_NE(world.Find("Banner")->GetComponentInChildren<wt::Text>()->text.find("TEST AD"), std::string::npos);

    CoverWatcher& watcher = world.CreateObject("Watcher").AddComponent<CoverWatcher>();
    Press("Show interstitial");
    EXPECT_TRUE(wt::AdScreen::Instance().Covering());
    EXPECT_EQ(watcher.heard, (std::vector<std::string>{"blur", "pause"}));
    // The extra 0.1 seconds carries the run past the moment the close button becomes due, when the
    // unattended screen closes the ad.
    SettleFor(static_cast<float>(wt::AdScreen::kCloseButtonSeconds) + 0.1f);
    EXPECT_FALSE(wt::AdScreen::Instance().Covering()) << "headless runs close it by themselves";
    EXPECT_EQ(watcher.heard, (std::vector<std::string>{"blur", "pause", "focus", "resume"}));

    Press("Buy remove ads");
    EXPECT_TRUE(MyIAPManager::UnlockedRemoveAds());
    EXPECT_TRUE(wt::AdScreen::Instance().Placed().empty()) << "the purchase hides banner and medium rectangle";
    EXPECT_NE(Flags().find("ads removed: yes"), std::string::npos);
    // Hiding the placed ads is not enough: a show call after the purchase must add nothing either.
    Press("Show banner");
    EXPECT_TRUE(wt::AdScreen::Instance().Placed().empty());
}

TEST_F(AdsSandboxScene, RewardedOfferPaysAfterTheCountdownAndTheAd) {
    const int before = VirtualCurrency::instance->GetCurrency(Enums::CurrencyType::Coin);
    // Taken through the component's field, so the same object can be checked when open and again
    // when closed.
    wt::GameObject& popup = world.Find("Sandbox")->GetComponent<AdsSandbox>()->rewardedPopup->gameObject();
    Press("Rewarded offer");
    ASSERT_TRUE(popup.activeSelf());
    Press("WatchAd");
    // 5.2 seconds covers the wait dialog's five-second countdown with a little to spare, and the
    // ad's own reward time comes on top.
    SettleFor(5.2f + static_cast<float>(wt::AdScreen::kRewardSeconds));
    EXPECT_EQ(VirtualCurrency::instance->GetCurrency(Enums::CurrencyType::Coin), before + 100);
    EXPECT_FALSE(popup.activeSelf());
    EXPECT_EQ(wt::Time::timeScale(), 1.0f);
}

TEST_F(AdsSandboxScene, KeyboardMovesTheFocusAndPresses) {
    Key(wt::Key::RightArrow);
    Key(wt::Key::Return);
    EXPECT_TRUE(OnScreenFormat(wt::AdFormat::Banner)) << "right of \"Request banner\" is \"Show banner\"";
    Key(wt::Key::RightArrow);
    Key(wt::Key::Return);
    EXPECT_FALSE(OnScreenFormat(wt::AdFormat::Banner)) << "then \"Hide banner\"";
}

}  // namespace
}  // namespace washtown::testing
