/*
 * Runs the start-up scene from a first launch through the consent question to the menu, and again
 * as a later launch, checking stored answers, started services and what the ad requests carry.
 * Launch marks the current end of the service log, and the counting helpers read only what came
 * after that mark, so Launch must come first. The world is passed to Launch, Run and Press because
 * one test plays two launches in two worlds.
 */
#include "ads/Loading.h"

#include <algorithm>
#include <optional>

#include "ads/TessaroSDK.h"
#include "analytics/FirebaseManager.h"
#include "data/PlayerPrefKeys.h"
#include "platform/assets/Assets.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/BuildList.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "purchases/IAPManager.h"
#include "support/SandboxServices.h"
#include "ui/menus/LoadingUI.h"

namespace washtown::testing {
namespace {

// The start-up scene as shipped, launched on a device with a fresh install.
class StartUp : public SandboxServices {
protected:
    StartUp() {
        wt::Assets::SetRoot(WASHTOWN_SOURCE_DIR "/assets");
        wt::BuildList::Reload();
        // Records the links instead of opening a browser, and returns true to report success.
        wt::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        Forget();
    }
    ~StartUp() override {
        Forget();
        // The consent question stops time, and a test may end while it is still up.
        wt::Time::SetTimeScale(1.0f);
        // The opener captures this fixture, so it must be removed before the fixture is gone.
        wt::Application::SetUrlOpener(nullptr);
    }
    static void Forget() {
        TessaroSDK::instance.reset();
        IAPManager::instance.reset();
        FirebaseManager::instance.reset();
        LoadingUI::instance.reset();
    }
    // Opens build index 0, as the game does with no scene named.
    void Launch(wt::World& device) {
        launchMark = Logged().size();
        ASSERT_TRUE(wt::SceneManager::Of(device).LoadScene(0));
        ASSERT_EQ(device.activeScene().name, "Startup");
        Run(device, 2);
    }
    static void Run(wt::World& device, int frames) {
        for (int i = 0; i < frames; ++i) {
            // Waiting for the service worker before each step keeps results tied to frame counts
            // rather than to thread timing.
            wt::ServiceWorker::WaitIdle();
            device.Step(kFrame);
        }
    }
    static bool Visible(wt::World& device, const char* name) {
        const wt::GameObject* object = device.Find(name);
        return object && object->activeInHierarchy();
    }
    static void Press(wt::World& device, const char* name) {
        wt::GameObject* object = device.Find(name);
        ASSERT_TRUE(object) << name;
        object->GetComponent<wt::Button>()->Press();
    }
    // What the services logged since the last launch began.
    std::vector<wt::AdEventRecord> SinceLaunch() {
        auto logged = Logged();
        // The minimum keeps the erase in range if the log has become shorter than the mark: with
        // mark 12 and 5 records it erases 5 and returns none.
        logged.erase(logged.begin(), logged.begin() + static_cast<std::ptrdiff_t>(std::min(launchMark, logged.size())));
        return logged;
    }
    // How often each outside service has reported being started.
    int Started(const std::string& network) {
        const auto logged = SinceLaunch();
        return static_cast<int>(std::count_if(logged.begin(), logged.end(), [&](const wt::AdEventRecord& r) {
            return r.network == network && r.event == "initialised";
        }));
    }
    void ExpectEveryServiceStartedOnce() {
        EXPECT_EQ(Started("direct"), 1);
        EXPECT_EQ(Started("mediation"), 1);
        EXPECT_EQ(Started("store"), 1);
        ASSERT_TRUE(FirebaseManager::instance);
        EXPECT_EQ(FirebaseManager::instance->dependencyStatus, wt::DependencyStatus::Available);
    }
    void ExpectDirectRequestsCarry(const std::string& npa) {
        int direct = 0;
        for (const wt::AdEventRecord& r : SinceLaunch()) {
            if (r.network != "direct" || r.event != "request") continue;
            ++direct;
            EXPECT_EQ(r.npa, npa) << r.format << " " << r.unit;
        }
        // Without this the loop above would pass on a log with no direct request at all.
        EXPECT_GT(direct, 0);
    }

    std::vector<std::string> opened;
    std::size_t launchMark = 0;
};

TEST_F(StartUp, AFirstLaunchAsksWithTimeStandingStillAndStartsNothingYet) {
    Launch(world);
    EXPECT_TRUE(Visible(world, "Consent"));
    EXPECT_EQ(wt::Time::timeScale(), 0.0f);
    Press(world, "Privacy policy");
    // Thirty frames show that neither waiting nor opening the policy counts as an answer.
    Run(world, 30);
    EXPECT_EQ(opened, std::vector<std::string>{"https://washtown.example.com/privacy"});
    EXPECT_TRUE(Visible(world, "Consent"));
    EXPECT_EQ(wt::Time::timeScale(), 0.0f);
    EXPECT_EQ(Started("direct") + Started("mediation") + Started("store"), 0);
    EXPECT_FALSE(Visible(world, "Splash"));
}

TEST_F(StartUp, AcceptingStoresTheAnswerStartsTheServicesAndGoesOnAfterTheDelay) {
    Launch(world);
    // Accepting is expected to leave the mediation consent flag as it was, so the value before the
    // answer is the reference.
    const bool consentBefore = wt::Mediation::HasUserConsent();
    Press(world, "Accept");
    EXPECT_FALSE(Visible(world, "Consent"));
    EXPECT_EQ(wt::Time::timeScale(), 1.0f);
    EXPECT_EQ(wt::PrefsStore::GetInt(PlayerPrefKeys::ConsentShown, 0), 1);
    EXPECT_EQ(wt::PrefsStore::GetString(PlayerPrefKeys::NonPersonalisedAds, ""), "0");
    EXPECT_EQ(wt::Mediation::HasUserConsent(), consentBefore);
    Run(world, 4);
    ExpectEveryServiceStartedOnce();
    ExpectDirectRequestsCarry("0");

    // With the 4 frames above, 114 have run since the answer and Splash must still be hidden; 20
    // more make 134, by which time Menu must be active.
    Run(world, 60 * 2 - 10);
    EXPECT_FALSE(Visible(world, "Splash"));
    Run(world, 20);
    EXPECT_EQ(world.activeScene().name, "Menu");
}

TEST_F(StartUp, DecliningAsksForGeneralAdsNowAndOnEveryLaterLaunch) {
    Launch(world);
    Press(world, "Decline");
    Run(world, 4);
    EXPECT_EQ(wt::PrefsStore::GetInt(PlayerPrefKeys::ConsentShown, 0), 1);
    EXPECT_EQ(wt::PrefsStore::GetString(PlayerPrefKeys::NonPersonalisedAds, ""), "1");
    EXPECT_FALSE(wt::Mediation::HasUserConsent());
    ExpectEveryServiceStartedOnce();
    ExpectDirectRequestsCarry("1");
}

TEST_F(StartUp, ALaterLaunchAfterEitherAnswerAsksNothingAndStartsAtOnce) {
    for (const char* answer : {"Accept", "Decline"}) {
        ResetStore();
        {
            wt::World firstLaunch;
            Launch(firstLaunch);
            Press(firstLaunch, answer);
            Run(firstLaunch, 4);
            // Singletons are dropped while their world still exists, and the inner scope then ends
            // that world before the restart.
            Forget();
        }
        Restart();
        wt::World secondLaunch;
        // Launch moves the log mark, so the counts below leave out the first launch.
        Launch(secondLaunch);
        EXPECT_FALSE(Visible(secondLaunch, "Consent")) << answer;
        EXPECT_EQ(wt::Time::timeScale(), 1.0f) << answer;
        Run(secondLaunch, 4);
        ExpectEveryServiceStartedOnce();
        // The std::string makes this a comparison of text; two const char pointers would compare
        // addresses.
        ExpectDirectRequestsCarry(answer == std::string("Accept") ? "0" : "1");
        // The mediation network forgets a decline with the restart: the start tells it again.
        EXPECT_EQ(wt::Mediation::HasUserConsent(), answer == std::string("Accept")) << answer;
        Forget();
        Restart();
    }
}

}  // namespace
}  // namespace washtown::testing
