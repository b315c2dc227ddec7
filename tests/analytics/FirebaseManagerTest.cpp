/*
 * Drives FirebaseManager inside a headless world and reads the results back from the analytics
 * store, the log and the task list. Events go to the store at once, whatever the dependency check
 * says, while a successful check also schedules the ad-unit diagnostics. The check is answered on
 * a worker and taken in on a frame, so tests call InstantiateFirebase, then AnswerDependencyCheck,
 * and only then look at the status.
 */
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsFixture.h"
#include "platform/services/Messaging.h"

namespace washtown::testing {
namespace {

namespace Events = AnalyticsEvents;

// One logging call and the name its record must carry.
struct NameCase {
    std::string scene;
    std::string eventLog;
    std::optional<int> value;  // none: the caller passes no value
    std::string recorded;
};

TEST_F(AnalyticsWorld, EventNameIsPrefixSuffixAndTheDecimalValue) {
    // The separators belong to the strings themselves: "NextClick" has no trailing underscore and
    // gives "NextClick0". A call without a value still ends in 0, mode 7 adds no prefix, and
    // INT_MIN shows that the sign and all ten digits survive.
    const NameCase cases[] = {
        {"Store_", "Open_", std::nullopt, "Store_Open_0"},
        {"Store_", "Open_", 12, "Store_Open_12"},
        {"Store_", "Open_", -3, "Store_Open_-3"},
        {"Inventory_", "Unlocked_Car_", INT_MIN, "Inventory_Unlocked_Car_-2147483648"},
        {"LevelComplete_", "NextClick", std::nullopt, "LevelComplete_NextClick0"},
        {"Store_", "IAP_UnlockEverything_Purchased_", std::nullopt, "Store_IAP_UnlockEverything_Purchased_0"},
        {std::string(Events::Session::ModePrefix(2)), "Level_", 5, "ChallengeMode_Level_5"},
        {std::string(Events::Session::ModePrefix(7)), "Level_", 4, "Level_4"},
        {std::string(Events::Session::kWin) + std::string(Events::Session::ModePrefix(1)), "Level_", 3,
         "Win_CarrierMode_Level_3"},
    };
    FirebaseManager* analytics = FirebaseManager::Instance();
    for (const NameCase& c : cases) {
        if (c.value) analytics->LogFirebaseEvent(c.scene, c.eventLog, *c.value);
        else analytics->LogFirebaseEvent(c.scene, c.eventLog);
    }
    // Records come back in the order they were logged, which lets the loop pair them with the
    // cases by index.
    const std::vector<wt::AnalyticsRecord> recorded = Recorded();
    ASSERT_EQ(recorded.size(), std::size(cases));
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        EXPECT_EQ(recorded[i].name, cases[i].recorded);
        // A missing value is stored as 0, the same number that ends the name.
        EXPECT_EQ(recorded[i].value, cases[i].value.value_or(0)) << cases[i].recorded;
    }
}

TEST_F(AnalyticsWorld, DevelopmentBuildWarnsSuffixThenPrefixForEachEvent) {
    for (const bool development : {true, false}) {
        // Each round gets a new manager and a cleared log, so neither the previous build setting
        // nor its warning can affect the counts.
        DropManager();
        wt::Application::SetDevelopmentBuild(development);
        log.Clear();
        FirebaseManager::Instance()->LogFirebaseEvent(Events::Pause::Open, 4);
        // The warning puts the suffix first, "Open_" and then "Pause_", the reverse of the
        // recorded name.
        EXPECT_EQ(log.Contains(wt::LogLevel::Warning, "Open_Pause_"), development);
        EXPECT_EQ(log.Count(wt::LogLevel::Warning), development ? 1 : 0);
    }
}

TEST(FirebaseManagerStringConcat, TextFormKeepsTheLastSevenCharacters) {
    // Of the ten letters "abcdefghij" the last seven, "defghij", remain; exactly seven characters
    // pass through unchanged, and an empty identifier leaves just the two prefixes.
    const std::pair<const char*, const char*> cases[] = {
        {"ca-app-pub-3940256099942544/abcdefghij", "admob_banner_defghij"},
        {"1234567", "admob_banner_1234567"},
        {"abc", "admob_banner_abc"},  // shorter identifiers are kept whole
        {"", "admob_banner_"},
    };
    for (const auto& [identifier, expected] : cases)
        EXPECT_EQ(FirebaseManager::StringConcat("admob_", "banner_", std::string_view(identifier)), expected) << identifier;
}

// Ends in the seven digits 100000N for the unit numbered N.
std::string IdentifierOf(AdUnit unit) { return "ca-app-pub-0000/99" + std::to_string(1000000 + static_cast<int>(unit)); }

TEST_F(AnalyticsWorld, SuccessfulCheckRecordsOneEventPerAdUnitTenToSeventeenSecondsLater) {
    FirebaseManager* analytics = FirebaseManager::Instance();
    // No identifier reader is set yet; it is installed only after the check has been answered and
    // the tasks exist.
    analytics->InstantiateFirebase();
    AnswerDependencyCheck();
    EXPECT_EQ(analytics->dependencyStatus, wt::DependencyStatus::Available);
    // Taken after the frame that handled the answer, because the delays count from there and not
    // from the InstantiateFirebase call.
    const double initializedAt = world.time().unscaledTime;
    // Identifiers are read when each task runs, not when the tasks were scheduled.
    FirebaseManager::adUnitIdReader() = [](AdUnit unit) {
        // The banner's identifier ends in letters to show the cut at seven characters; the other
        // units get seven digits that tell them apart.
        return unit == AdUnit::AdmobBanner ? std::string("ca-app-pub-1111/abcdefghij") : IdentifierOf(unit);
    };
    Seconds(20.0f);
    const std::vector<wt::AnalyticsRecord> recorded = Recorded();
    // Each name is network, format, the identifier's last seven characters and the value 0. The
    // unit numbered 1 has the tail 1000001, so its event is "admob_inter_" followed by 10000010.
    const std::vector<std::string> expected = {
        "admob_banner_defghij0",     "admob_inter_10000010",     "admob_reward_10000020",
        "admob_appopen_10000030",    "applovin_banner_10000040", "applovin_inter_10000050",
        "applovin_reward_10000060",  "applovin_mrec_10000070"};
    ASSERT_EQ(RecordedNames(), expected);
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        const double after = recorded[i].time - initializedAt;
        // The small tolerance absorbs rounding in the difference of the two times; the upper bound
        // allows the walker up to two frames to notice that a task is due.
        EXPECT_GE(after, kAdUnitDiagnostics[i].delay - 1e-4) << recorded[i].name;
        EXPECT_LT(after, kAdUnitDiagnostics[i].delay + 2 * kFrame) << recorded[i].name;
    }
}

// The settings file to write, the status it must lead to and the error line expected in the log.
struct FailedCheckCase {
    const char* services;
    wt::DependencyStatus status;
    const char* line;
};

TEST_F(AnalyticsWorld, FailedCheckKeepsTheStatusLogsItAndSchedulesNothing) {
    // The number 7 in place of a status name ends as UnavailableOther. A new manager already has
    // that status, so in this case it is the error line that proves the answer arrived.
    const FailedCheckCase cases[] = {
        {R"({"analytics": {"dependencyStatus": "UnavailableMissing"}})", wt::DependencyStatus::UnavailableMissing,
         "Could not resolve all Firebase dependencies: UnavailableMissing"},
        {R"({"analytics": {"dependencyStatus": 7, "checkDelaySeconds": 0.05}})", wt::DependencyStatus::UnavailableOther,
         "Could not resolve all Firebase dependencies: UnavailableOther"},
        {R"({"analytics": {"dependencyStatus": "UnavailableUpdating"}})", wt::DependencyStatus::UnavailableUpdating,
         "Could not resolve all Firebase dependencies: UnavailableUpdating"},
    };
    for (const FailedCheckCase& c : cases) {
        // A directory for each case gives each its own store; otherwise the records of earlier
        // cases would break the exact comparison of names at the end of the loop.
        wt::SetDataDirectory(dataDir / c.line);
        DropManager();
        // The settings have to be written before InstantiateFirebase starts the check that depends
        // on them.
        WriteServices(c.services);
        log.Clear();
        FirebaseManager* analytics = FirebaseManager::Instance();
        analytics->InstantiateFirebase();
        AnswerDependencyCheck();
        EXPECT_EQ(analytics->dependencyStatus, c.status) << c.services;
        EXPECT_TRUE(log.Contains(wt::LogLevel::Error, c.line)) << c.services;
        EXPECT_TRUE(TaskHandler::tasks().empty()) << "no ad-unit events are scheduled";
        analytics->LogFirebaseEvent(Events::Store::Open);
        EXPECT_EQ(RecordedNames(), std::vector<std::string>{"Store_Open_0"}) << "events still reach the platform";
    }
}

TEST_F(AnalyticsWorld, EventsBeforeTheCheckAnswersAreRecorded) {
    FirebaseManager* analytics = FirebaseManager::Instance();
    analytics->LogFirebaseEvent(Events::MainMenu::StoreClick);
    analytics->InstantiateFirebase();
    analytics->LogFirebaseEvent(Events::Store::Open);
    // Even if the worker has already finished, its answer waits for a frame, so the status still
    // has its starting value here.
    EXPECT_EQ(analytics->dependencyStatus, wt::DependencyStatus::UnavailableOther) << "not answered before a frame";
    AnswerDependencyCheck();
    EXPECT_EQ(RecordedNames(), (std::vector<std::string>{"MainMenu_Store_Click_0", "Store_Open_0"}));
}

TEST_F(AnalyticsWorld, MessagingNotificationsAreLoggedFromTheFirstFrameOn) {
    FirebaseManager* analytics = FirebaseManager::Instance();
    // The manager exists but has not had a frame yet, so this token passes without a listener.
    wt::Messaging::DeliverToken("early");
    EXPECT_FALSE(log.ContainsText("early")) << "listeners are added on the first frame";
    Frames(1);
    wt::Messaging::DeliverToken("token-42");
    wt::Messaging::DeliverMessage({"car-wash-hq"});
    EXPECT_TRUE(log.Contains(wt::LogLevel::Info, "Received Registration Token: token-42"));
    EXPECT_TRUE(log.Contains(wt::LogLevel::Info, "Received a new message from: car-wash-hq"));
    EXPECT_EQ(analytics->dependencyStatus, wt::DependencyStatus::UnavailableOther) << "independent of the check";

    world.Destroy(analytics->gameObject());
    // Destroy is followed by a frame so that the removal has taken effect before the next token is
    // delivered.
    Frames(1);
    log.Clear();
    wt::Messaging::DeliverToken("after");
    EXPECT_FALSE(log.ContainsText("after")) << "a destroyed manager no longer listens";
}

}  // namespace
}  // namespace washtown::testing
