/*
 * Checks that prefs survive storage that refuses writes: a file size limit, a full disk, a
 * read-only folder and several processes creating the store at once. A store from OpenFile reports
 * a failed write to its caller, while the static calls after OpenDefault keep the new values in
 * memory until SaveUnsaved can write them. The tests write known progress, break the storage, play
 * on, repair it and reopen the file. Throughout, the save must stay under its own name, because a
 * storage error is not damage.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/DataDirectory.h"
#include "platform/engine/Log.h"
#include "platform/prefs/ScopedPrefsStore.h"
#include "support/RunExecutable.h"
#include "support/SmallFilesystem.h"

namespace washtown::testing {
namespace {

namespace fs = std::filesystem;
using wt::PrefsStore;
using wt::PrefsValue;

// A folder of its own per test; `save` is the prefs file in it.
class PrefsTrouble : public ::testing::Test {
protected:
    // Process id and test name keep parallel runs apart; leftovers under the same name are cleared
    // first.
    PrefsTrouble()
        : directory(fs::path(::testing::TempDir()) /
                    ("washtown-trouble-" + std::to_string(getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        wt::Log::SetEcho(false);
        fs::remove_all(directory);
        fs::create_directories(directory);
    }
    // Owner rights come back before the removal, since entries of a read-only folder cannot be
    // deleted. The error_code overloads keep a failure from throwing out of the destructor.
    ~PrefsTrouble() override {
        wt::SetDataDirectory({});
        std::error_code ignored;
        fs::permissions(directory, fs::perms::owner_all, ignored);
        fs::remove_all(directory, ignored);
        wt::Log::SetEcho(true);
    }
    fs::path save() const { return directory / "prefs.sqlite"; }
    // Coins, a purchase and an unlock, closed cleanly.
    void WriteProgress() const {
        auto store = PrefsStore::OpenFile(save());
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->Write("Coin", 500));
        ASSERT_TRUE(store->Write("IAP_RemoveAds", 1));
        ASSERT_TRUE(store->Write("Vehicle_3", 1));
    }
    // Lists names that start with prefs.sqlite, apart from the save and its -wal and -shm
    // companions. A moved-aside copy such as prefs.sqlite.damaged-1 would be listed, so the tests
    // expect an empty result.
    std::vector<std::string> OtherFiles() const {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("prefs.sqlite", 0) == 0 && name != "prefs.sqlite" && name.find("-wal") == std::string::npos &&
                name.find("-shm") == std::string::npos)
                names.push_back(name);
        }
        return names;
    }
    // Matches the three values stored by WriteProgress.
    void ExpectProgress(PrefsStore& store) const {
        EXPECT_EQ(store.Find("Coin"), PrefsValue(500));
        EXPECT_EQ(store.Find("IAP_RemoveAds"), PrefsValue(1));
        EXPECT_EQ(store.Find("Vehicle_3"), PrefsValue(1));
    }
    fs::path directory;
    wt::LogCapture log;
};

// Runs `body` in a child process; its exit code is the step that failed, 0 when all passed.
int InChild(const std::function<int()>& body) {
    // Limits and signal settings changed by the body end with the child and cannot affect later
    // tests.
    const pid_t child = fork();
    if (child == 0) _exit(body());
    int status = 0;
    waitpid(child, &status, 0);
    // Death by a signal gives 100 plus its number, such as 111 for signal 11, which keeps it apart
    // from the small step numbers.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

TEST_F(PrefsTrouble, AnIoErrorNeverMovesTheSaveAsideAndTheRunKeepsItsProgressUntilItCanSave) {
    WriteProgress();
    // No file may grow: the shared-memory index cannot be made and every
    // write fails with an I/O error, as on a full disk.
    const int failedStep = InChild([&] {
        // By default this signal ends the process when a write passes the size limit; ignored, the
        // write fails with an error the store can handle.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit open = limit;
        // Only the soft limit drops. The hard limit stays, so the process may raise the soft one
        // again later.
        limit.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &limit);
        wt::LogCapture childLog;
        wt::SetDataDirectory(directory);
        wt::ScopedPrefsStore restore(nullptr);
        PrefsStore::OpenDefault();
        if (PrefsStore::GetInt("Coin", 0) != 500 || PrefsStore::GetInt("Vehicle_3", 0) != 1) return 1;
        // One changed key, one new key and one deleted key, so that SaveUnsaved has to carry over
        // all three kinds of change.
        PrefsStore::SetInt("Coin", 650);
        PrefsStore::SetInt("Level_2", 1);
        PrefsStore::DeleteKey("Vehicle_3");
        // Reads must show the unsaved values and hide the deleted key, although the file still
        // holds the old state.
        if (PrefsStore::GetInt("Coin", 0) != 650 || PrefsStore::HasKey("Vehicle_3")) return 2;
        if (!childLog.ContainsText("kept in memory")) return 3;
        if (childLog.ContainsText("damaged")) return 4;
        // Writes can succeed again from here, so SaveUnsaved must now report success.
        setrlimit(RLIMIT_FSIZE, &open);
        if (!PrefsStore::SaveUnsaved()) return 5;
        return 0;
    });
    EXPECT_EQ(failedStep, 0);
    EXPECT_EQ(OtherFiles(), std::vector<std::string>{});
    auto store = PrefsStore::OpenFile(save());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Find("Coin"), PrefsValue(650));
    EXPECT_EQ(store->Find("Level_2"), PrefsValue(1));
    // The deletion made in memory has to reach the file too, or the old value would come back.
    EXPECT_FALSE(store->Find("Vehicle_3"));
    EXPECT_EQ(log.Count(wt::LogLevel::Error), 0);
}

TEST_F(PrefsTrouble, AFullDiskLeavesTheSaveAsItWasAndSavesOnceThereIsRoom) {
    // Mounting needs rights the test run may lack, in which case the test is skipped.
    SmallFilesystem disk(directory, 512 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << disk.reason();
    // Written after the mount, so the save lies on the small disk, and before Fill, while there is
    // still room.
    WriteProgress();
    disk.Fill();

    wt::SetDataDirectory(directory);
    wt::ScopedPrefsStore restore(nullptr);
    // Every start on the full disk reads the save and plays on; none moves it aside.
    for (int start = 0; start < 3; ++start) {
        // Cleared for each start, so the log checks below cannot pass on messages from an earlier
        // one.
        log.Clear();
        PrefsStore::OpenDefault();
        EXPECT_EQ(PrefsStore::GetInt("Coin", 0), 500) << "start " << start;
        EXPECT_EQ(PrefsStore::GetInt("IAP_RemoveAds", 0), 1) << "start " << start;
        // Enough to need new pages, which the full disk refuses.
        for (int level = 0; level < 200; ++level)
            PrefsStore::SetString("Level_" + std::to_string(level), std::string(300, 'x'));
        PrefsStore::SetInt("Coin", 600);
        EXPECT_EQ(PrefsStore::GetInt("Coin", 0), 600) << "start " << start;
        EXPECT_TRUE(log.ContainsText("kept in memory")) << "start " << start;
        EXPECT_FALSE(log.ContainsText("damaged")) << "start " << start;
        EXPECT_EQ(OtherFiles(), std::vector<std::string>{}) << "start " << start;
        // The first two runs lose their unsaved values, so the next start reads 500 again. The
        // third keeps its store, because SaveUnsaved needs the values it holds.
        if (start < 2) PrefsStore::Install(nullptr);  // the run ends with no room
    }
    disk.Free();
    EXPECT_TRUE(PrefsStore::SaveUnsaved());
    // Drops the store in use, so the checks below read what reached the file and not what was held
    // in memory.
    PrefsStore::Install(nullptr);
    auto store = PrefsStore::OpenFile(save());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Find("Coin"), PrefsValue(600));
    EXPECT_EQ(store->Find("Level_199"), PrefsValue(std::string(300, 'x')));
    EXPECT_EQ(OtherFiles(), std::vector<std::string>{});
}

TEST_F(PrefsTrouble, AReadOnlyFolderIsReadAndWritesFailLoudly) {
    std::optional<SmallFilesystem> disk;
    // Root is not bound by permission bits, so it needs a file system mounted read-only; other
    // users get by with changed folder permissions.
    if (geteuid() == 0) {
        disk.emplace(directory, 512 * 1024);
        if (!disk->mounted()) GTEST_SKIP() << disk->reason();
    }
    WriteProgress();
    // Read and execute still allow listing the folder and opening the save, but no file can be
    // created in it.
    if (disk) ASSERT_TRUE(disk->SetReadOnly(true));
    else fs::permissions(directory, fs::perms::owner_read | fs::perms::owner_exec);

    {
        auto store = PrefsStore::OpenFile(save());
        ASSERT_TRUE(store);
        ExpectProgress(*store);
        EXPECT_FALSE(store->Write("Coin", 1));
        EXPECT_TRUE(log.ContainsText("Could not save 'Coin' in " + save().string()));
        // A refused write must leave the old value readable through the same store.
        EXPECT_EQ(store->Find("Coin"), PrefsValue(500));
    }
    {
        wt::SetDataDirectory(directory);
        wt::ScopedPrefsStore restore(nullptr);
        PrefsStore::OpenDefault();
        EXPECT_EQ(PrefsStore::GetInt("Coin", 0), 500);
        EXPECT_EQ(PrefsStore::GetInt("IAP_RemoveAds", 0), 1);
        PrefsStore::SetInt("Coin", 520);
        EXPECT_EQ(PrefsStore::GetInt("Coin", 0), 520) << "the run keeps what it earned";
        // The folder is still read-only, so the value 520 stays in memory and false tells the
        // caller so.
        EXPECT_FALSE(PrefsStore::SaveUnsaved());
    }
    // Separate processes must behave the same way: reading succeeds, and a failed save shows in
    // the exit code.
    const ExecutableRun get = RunExecutable("prefs get Coin --data-dir " + directory.string());
    EXPECT_EQ(get.exitCode, 0) << get.output;
    EXPECT_TRUE(get.output.ends_with("\n500\n")) << get.output;
    const ExecutableRun set = RunExecutable("prefs set Coin 9 --data-dir " + directory.string());
    EXPECT_EQ(set.exitCode, 1) << set.output;
    EXPECT_NE(set.output.find("Could not save 'Coin'"), std::string::npos) << set.output;
    EXPECT_EQ(OtherFiles(), std::vector<std::string>{});
    EXPECT_FALSE(log.ContainsText("damaged"));

    if (disk) ASSERT_TRUE(disk->SetReadOnly(false));
    else fs::permissions(directory, fs::perms::owner_all);
    auto store = PrefsStore::OpenFile(save());
    ASSERT_TRUE(store);
    // Still the first values: neither 1, 520 nor 9 may have reached the file.
    ExpectProgress(*store);
}

TEST_F(PrefsTrouble, CopiesStartingTogetherOnAFreshFolderAllSave) {
    constexpr int kRounds = 12;
    constexpr int kCopies = 6;
    for (int round = 0; round < kRounds; ++round) {
        fs::remove_all(directory);
        fs::create_directories(directory);
        std::vector<pid_t> copies;
        for (int copy = 0; copy < kCopies; ++copy) {
            // All copies are forked before any is waited for, so they can collide while creating
            // the same file.
            const pid_t child = fork();
            if (child == 0) {
                wt::Log::SetEcho(false);
                auto store = PrefsStore::OpenFile(save());
                // Each copy writes a key of its own, so a lost write shows as a missing entry and
                // not as an overwritten one.
                _exit(store && store->Write("Copy_" + std::to_string(copy), copy) ? 0 : 1);
            }
            copies.push_back(child);
        }
        int failures = 0;
        for (pid_t child : copies) {
            int status = 0;
            waitpid(child, &status, 0);
            // Death by a signal counts as a failure as well as a non-zero exit code.
            failures += WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
        }
        EXPECT_EQ(failures, 0) << "round " << round;
        EXPECT_EQ(OtherFiles(), std::vector<std::string>{}) << "round " << round;
        auto store = PrefsStore::OpenFile(save());
        ASSERT_TRUE(store);
        // Six entries mean that no copy replaced a store another had just created.
        EXPECT_EQ(store->Entries().size(), static_cast<std::size_t>(kCopies)) << "round " << round;
        if (HasFailure()) break;
    }
    EXPECT_EQ(log.Count(wt::LogLevel::Error), 0);
}

}  // namespace
}  // namespace washtown::testing
