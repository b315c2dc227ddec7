/*
 * Tests the analytics service through its settings file, its dependency check and its SQLite event
 * store. The fixture points the data directory at a scratch folder, so settings and events land
 * there and are read back from there. Tests write a settings or database file by hand where they
 * need one, call the public functions and then inspect the log or the stored records. The
 * dependency check works on a worker and answers through the frame loop, so its test first waits
 * for the worker and then runs a frame.
 */
#include <sqlite3.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/engine/DataDirectory.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/services/Analytics.h"
#include "platform/services/AnalyticsStore.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/ServiceWorker.h"
#include "support/HeadlessWorld.h"
#include "support/RunExecutable.h"
#include "support/ScratchDirectory.h"

namespace washtown::testing {
namespace {

class AnalyticsService : public HeadlessWorld {
protected:
    AnalyticsService() { wt::SetDataDirectory(dataDir); }
    // The order matters. The worker has to be idle first, or it could still queue an answer after
    // the queue was cleared. Queued callbacks may refer to locals of a finished test, so they are
    // dropped and not run. The scratch member is destroyed only after this body, when the data
    // directory no longer points at it.
    ~AnalyticsService() override {
        wt::ServiceWorker::WaitIdle();
        wt::MainThreadQueue::Instance().Clear();
        wt::SetDataDirectory({});
    }
    // Opens the store anew, so a test sees what was really written and not what the service holds
    // in memory. Records come oldest first. A store that fails to open gives an empty list, which
    // a test notices as a wrong count.
    std::vector<wt::AnalyticsRecord> Recorded() {
        std::string error;
        const auto store = wt::AnalyticsStore::Open(wt::AnalyticsStore::DefaultPath(), false, error);
        return store ? store->Last(-1, error) : std::vector<wt::AnalyticsRecord>{};
    }
    // Must stay declared before dataDir, which is initialised from it.
    const ScratchDirectory scratch_{ScratchDirectory::ForCurrentTest("washtown-service")};
    const std::filesystem::path dataDir = scratch_.path();
};

struct SettingsCase {
    const char* file;  // null: no file at all
    wt::DependencyStatus status;
    int delayMs;
    bool reportsError;
};

TEST_F(AnalyticsService, SettingsFileChoosesTheAnswerAndBadFilesFallBackToAvailable) {
    using S = wt::DependencyStatus;
    // A status can be given by name or by number: 5 selects UnavailableUpdateRequired, and a delay
    // of 0.25 seconds becomes 250 ms. An unknown name, the number 8, a negative delay and a
    // document that breaks off each log one error and leave the defaults. A missing file or an
    // empty object is no error.
    const SettingsCase cases[] = {
        {nullptr, S::Available, 0, false},
        {R"({})", S::Available, 0, false},
        {R"({"analytics": {"dependencyStatus": "UnavailablePermission"}})", S::UnavailablePermission, 0, false},
        {R"({"analytics": {"dependencyStatus": 5, "checkDelaySeconds": 0.25}})", S::UnavailableUpdateRequired, 250, false},
        {R"({"analytics": {"dependencyStatus": "Broken"}})", S::Available, 0, true},
        {R"({"analytics": {"dependencyStatus": 8}})", S::Available, 0, true},
        {R"({"analytics": {"checkDelaySeconds": -1}})", S::Available, 0, true},
        {R"({"analytics": [)", S::Available, 0, true},
    };
    for (const SettingsCase& c : cases) {
        // Removes the previous case's file, which the case without a file depends on. Removing a
        // file that does not exist is not an error.
        std::filesystem::remove(wt::ServiceSettingsPath());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the settings are read.
        if (c.file) std::ofstream(wt::ServiceSettingsPath()) << c.file;
        log.Clear();
        const wt::AnalyticsServiceSettings settings = wt::LoadAnalyticsServiceSettings();
        const char* name = c.file ? c.file : "no file";
        EXPECT_EQ(settings.dependencyStatus, c.status) << name;
        EXPECT_EQ(settings.checkDelay.count(), c.delayMs) << name;
        EXPECT_EQ(log.Count(wt::LogLevel::Error), c.reportsError ? 1 : 0) << name;
    }
}

TEST_F(AnalyticsService, CheckDelaysStayWithinAMinute) {
    struct Case {
        const char* seconds;
        int delayMs;
        bool warns;
    };
    // Exactly 60 seconds passes without a warning, and 60.5 is cut to 60000 ms with one. The large
    // values probe overflow: 1e7 seconds is 1e10 ms, too much for 32 bits, and 1e300 fits no
    // integer type, so the limit has to apply before any conversion to an integer.
    for (const Case& c : {Case{"60", 60000, false}, Case{"60.5", 60000, true}, Case{"1e7", 60000, true},
                          Case{"1e10", 60000, true}, Case{"1e300", 60000, true}}) {
        std::ofstream(wt::ServiceSettingsPath()) << R"({"analytics": {"checkDelaySeconds": )" << c.seconds << "}}";
        log.Clear();
        EXPECT_EQ(wt::LoadAnalyticsServiceSettings().checkDelay.count(), c.delayMs) << c.seconds;
        EXPECT_EQ(log.Count(wt::LogLevel::Warning), c.warns ? 1 : 0) << c.seconds;
        EXPECT_EQ(log.Count(wt::LogLevel::Error), 0) << c.seconds;
    }
}

TEST_F(AnalyticsService, SettingsThatAreAFolderAreReportedAndIgnored) {
    // Puts a folder where the settings file belongs, so the path exists but cannot be read as a
    // file.
    std::filesystem::create_directories(wt::ServiceSettingsPath());
    const wt::AnalyticsServiceSettings settings = wt::LoadAnalyticsServiceSettings();
    EXPECT_EQ(settings.dependencyStatus, wt::DependencyStatus::Available);
    EXPECT_EQ(log.Count(wt::LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsText("services.json: a folder, not a file"));
}

TEST_F(AnalyticsService, DependencyCheckAnswersOnTheFrameLoopOnly) {
    std::ofstream(wt::ServiceSettingsPath()) << R"({"analytics": {"dependencyStatus": "UnavailableDisabled"}})";
    // A default-constructed id stands for no thread, so it shows below whether the callback has
    // run.
    std::thread::id answeredOn;
    // Starts at a value other than the expected one, so a callback that never came would be
    // noticed.
    wt::DependencyStatus answer = wt::DependencyStatus::Available;
    wt::Analytics::CheckAndFixDependenciesAsync([&](wt::DependencyStatus status) {
        answeredOn = std::this_thread::get_id();
        answer = status;
    });
    wt::ServiceWorker::WaitIdle();
    EXPECT_EQ(answeredOn, std::thread::id()) << "the worker hands the answer over; it does not run it";
    Frames(1);
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
    EXPECT_EQ(answer, wt::DependencyStatus::UnavailableDisabled);
}

TEST_F(AnalyticsService, CollectionSwitchedOffDropsEventsAndSessionsEndAfterTheTimeout) {
    wt::Analytics::LogEvent("kept_0", 0);
    wt::Analytics::SetAnalyticsCollectionEnabled(false);
    wt::Analytics::LogEvent("dropped_0", 0);
    wt::Analytics::SetAnalyticsCollectionEnabled(true);
    // With a timeout of zero the next event already starts a new session. Back at 30 minutes, the
    // event after it joins that session, so the three kept events span two sessions.
    wt::Analytics::SetSessionTimeoutDuration(std::chrono::seconds(0));
    wt::Analytics::LogEvent("next_session_0", 0);
    wt::Analytics::SetSessionTimeoutDuration(std::chrono::minutes(30));
    wt::Analytics::LogEvent("same_session_0", 0);

    const std::vector<wt::AnalyticsRecord> recorded = Recorded();
    ASSERT_EQ(recorded.size(), 3u);
    EXPECT_EQ(recorded[0].name, "kept_0");
    EXPECT_NE(recorded[1].session, recorded[0].session);
    EXPECT_EQ(recorded[2].session, recorded[1].session);
}

TEST_F(AnalyticsService, ADamagedStoreIsMovedAsideOnceAndAFreshOneRecords) {
    // Opening a stream does not create missing folders, so the directory has to exist first.
    std::filesystem::create_directories(dataDir);
    std::string garbage;
    // Builds some 5 KB of plain text that lacks the header of a SQLite database.
    for (int i = 0; i < 300; ++i) garbage += "not a database " + std::to_string(i);
    std::ofstream(wt::AnalyticsStore::DefaultPath()) << garbage;

    wt::Analytics::LogEvent("MainMenu_Open_0", 0);
    wt::Analytics::LogEvent("Store_Open_0", 0);
    // Two events but one error: the second event already goes to the fresh store.
    EXPECT_EQ(log.Count(wt::LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsText("is damaged"));
    const std::vector<wt::AnalyticsRecord> recorded = Recorded();
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0].name, "MainMenu_Open_0");
    int asideFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
        asideFiles += entry.path().filename().string().rfind("analytics.db.damaged-", 0) == 0 ? 1 : 0;
    EXPECT_EQ(asideFiles, 1);

    // A separate process lists the events, so they must be in the file and not just in this
    // process.
    const ExecutableRun listed = RunExecutable("analytics --data-dir " + dataDir.string());
    EXPECT_EQ(listed.exitCode, 0) << listed.output;
    EXPECT_NE(listed.output.find("Store_Open_0"), std::string::npos) << listed.output;
}

TEST_F(AnalyticsService, TheStoreKeepsABoundedHistory) {
    wt::Analytics::LogEvent("first_0", 0);
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(wt::AnalyticsStore::DefaultPath().c_str(), &raw), SQLITE_OK);
        // Counts i from 1 to kHistoryEvents + 500 and inserts one row for each. Rows written
        // straight through SQLite bypass the service, so the table stays above its limit until the
        // service logs again.
        const std::string fill =
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(wt::AnalyticsStore::kHistoryEvents + 500) +
            ") INSERT INTO events (time, session, name, value) SELECT i, 's', 'filler_' || i, 0 FROM n";
        EXPECT_EQ(sqlite3_exec(raw, fill.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
    }
    // The table has taken 1 + (kHistoryEvents + 500) + 3 rows by the end, of which kHistoryEvents
    // may remain.
    for (int i = 0; i < 3; ++i) wt::Analytics::LogEvent("latest_0", 0);
    const std::vector<wt::AnalyticsRecord> recorded = Recorded();
    EXPECT_EQ(recorded.size(), static_cast<std::size_t>(wt::AnalyticsStore::kHistoryEvents));
    ASSERT_FALSE(recorded.empty());
    EXPECT_NE(recorded.front().name, "first_0") << "the oldest events go first";
    EXPECT_EQ(recorded.back().name, "latest_0");
}

TEST_F(AnalyticsService, RecordedEventSurvivesTheProcessBeingKilledRightAfter) {
    // 90 frames of 1/60 second move the clock to about 1.5 seconds, so the time recorded below is
    // not just zero.
    world.RunFrames(90, 1.0f / 60.0f);
    // Only the forking thread lives on in the child, so the event has to reach the file without
    // help from a worker thread.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        wt::Analytics::LogEvent("Store_IAP_UnlockEverything_Purchased_0", 0);
        // SIGKILL cannot be caught, so no destructor, exit handler or late flush runs. It also
        // keeps the child from going on into the parent's checks.
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    const std::vector<wt::AnalyticsRecord> recorded = Recorded();
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].name, "Store_IAP_UnlockEverything_Purchased_0");
    // The child logged with its copy of the clock, and the parent's has not moved since the fork,
    // so the two times agree.
    EXPECT_DOUBLE_EQ(recorded[0].time, world.time().unscaledTime);
    EXPECT_FALSE(recorded[0].session.empty());
}

}  // namespace
}  // namespace washtown::testing
