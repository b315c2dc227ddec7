/*
 * Exercises the prefs file itself: values that outlive closing and sudden death, damaged files,
 * locks held by others and the choice of the default location. OpenFile has three outcomes here:
 * it opens a sound file, moves a damaged one aside and starts afresh, or returns null when another
 * writer holds the file. The tests prepare the file with raw bytes or a plain SQLite connection,
 * open it through the store, then compare values, log lines and the names left in the folder.
 */
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/DataDirectory.h"
#include "platform/engine/Log.h"
#include "platform/prefs/ScopedPrefsStore.h"

namespace washtown::testing {
namespace {

namespace fs = std::filesystem;
using wt::PrefsStore;
using wt::PrefsValue;

// Used where a lock is held on purpose and not released during the wait, so the test need not sit
// out a longer one.
constexpr std::chrono::milliseconds kShortWait{20};

// Reads the whole file unchanged; a file that cannot be opened gives an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces existing content. The temporary stream closes at the end of the statement, so the bytes
// are in the file on return.
void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A connection of our own, standing in for another process or a foreign tool.
class RawDatabase {
public:
    explicit RawDatabase(const fs::path& path) { sqlite3_open(path.string().c_str(), &connection_); }
    ~RawDatabase() { sqlite3_close(connection_); }
    // A copy would close the same connection twice.
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;
    // Runs one or more statements separated by semicolons and returns SQLite's result code,
    // SQLITE_OK on success.
    int Execute(const char* sql) { return sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* connection_ = nullptr;
};

// Each test gets an empty folder of its own for the prefs file.
class PrefsFile : public ::testing::Test {
protected:
    PrefsFile()
        : directory(fs::path(::testing::TempDir()) /
                    ("washtown-prefs-" + std::to_string(getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        wt::Log::SetEcho(false);
        fs::remove_all(directory);
        fs::create_directories(directory);
    }
    ~PrefsFile() override {
        // Runs before the members are destroyed, so stores local to the test are closed by now.
        fs::remove_all(directory);
        wt::Log::SetEcho(true);
    }

    fs::path path() const { return directory / "prefs.sqlite"; }
    // Files named like the moved-aside copy of the prefs file, without their journals.
    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> moved;
        for (const fs::directory_entry& entry : fs::directory_iterator(directory)) {
            const std::string name = entry.path().filename().string();
            // Skipping the journals makes each damaged file count once, even when its -wal file
            // moved along with it.
            if (name.rfind("prefs.sqlite.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
                name.find("-shm") == std::string::npos)
                moved.push_back(entry.path());
        }
        return moved;
    }

    fs::path directory;
    wt::LogCapture log;
};

TEST_F(PrefsFile, ValuesSurviveClosingAndReopening) {
    {
        auto store = PrefsStore::OpenFile(path());
        ASSERT_TRUE(store);
        store->Write("Coin", 250);
        store->Write("npa", std::string("1"));
        store->Write("Weapon_2", 1);
        // The deletion has to survive the reopening just as the writes do.
        store->Delete("Weapon_2");
    }
    auto reopened = PrefsStore::OpenFile(path());
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->Find("Coin"), PrefsValue(250));
    EXPECT_EQ(reopened->Find("npa"), PrefsValue(std::string("1")));
    EXPECT_FALSE(reopened->Find("Weapon_2"));
    EXPECT_EQ(log.Count(wt::LogLevel::Error), 0);
}

TEST_F(PrefsFile, AWriteIsOnDiskTheMomentItReturns) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // No clean-up may run: the process dies right after the last write.
        auto store = PrefsStore::OpenFile(path());
        if (!store) _exit(1);
        // Coin is written twice, so the check for 35 also shows that the later write wins.
        store->Write("Coin", 10);
        store->Write("IAP_RemoveAds", 1);
        store->Write("Coin", 35);
        store->Write("LastRewardTime", std::string("2024-05-01T10:00:00Z"));
        // This signal cannot be caught, so the store's destructor gets no chance to finish the
        // work.
        raise(SIGKILL);
        // Reached only if the signal could not be raised; the parent then sees an ordinary exit
        // and fails.
        _exit(2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    auto store = PrefsStore::OpenFile(path());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Find("Coin"), PrefsValue(35));
    EXPECT_EQ(store->Find("IAP_RemoveAds"), PrefsValue(1));
    EXPECT_EQ(store->Find("LastRewardTime"), PrefsValue(std::string("2024-05-01T10:00:00Z")));
    EXPECT_TRUE(MovedAside().empty());
}

TEST_F(PrefsFile, ADamagedFileIsMovedAsideWithItsJournalAndAFreshStoreWorks) {
    struct Case {
        const char* name;
        // Leaves a damaged file at the given path and closes it before the store opens it.
        std::function<void(const fs::path&)> make;
    };
    const std::vector<Case> cases = {
        {"garbage bytes",
         [](const fs::path& file) {
             std::string garbage;
             for (int i = 0; i < 500; ++i) garbage += "not a database " + std::to_string(i * 7919 % 251);
             WriteBytes(file, garbage);
             // A journal beside the garbage lets the test check that both files move together.
             WriteBytes(fs::path(file) += "-wal", garbage.substr(0, 100));
         }},
        {"zero-length file", [](const fs::path& file) { WriteBytes(file, ""); }},
        {"SQLite file of something else",
         [](const fs::path& file) {
             // A sound SQLite file without our tables must be kept aside, not adopted or
             // overwritten.
             RawDatabase other(file);
             other.Execute("CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);");
         }},
        {"our file with an unknown schema version",
         [](const fs::path& file) {
             // The temporary store closes at the end of the statement, before the raw connection
             // alters the version.
             PrefsStore::OpenFile(file)->Write("Coin", 1);
             RawDatabase(file).Execute("UPDATE meta SET value = 99 WHERE name = 'schema_version'");
         }},
        {"our file cut short",
         [](const fs::path& file) {
             PrefsStore::OpenFile(file);  // makes our schema
             // Enough keys for many pages, written in one commit.
             RawDatabase(file).Execute(
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
                 " INSERT INTO prefs SELECT 'Level_' || i, printf('%.200c', 'x') FROM n");
             // 300 values of 200 characters take at least 60000 bytes, so a cut to 12288 keeps the
             // start of the file but loses most of its rows.
             fs::resize_file(file, 3 * 4096);
         }},
        {"our file with its table gone",
         [](const fs::path& file) {
             PrefsStore::OpenFile(file)->Write("Coin", 1);
             RawDatabase(file).Execute("DROP TABLE prefs");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from an empty folder means the single moved file found below belongs to this
        // case.
        fs::remove_all(directory);
        fs::create_directories(directory);
        c.make(path());
        // Taken before the store opens the file, because opening moves it to another name.
        const std::string original = ReadBytes(path());
        // += appends to the file name itself, where / would add a path component.
        const fs::path journal = fs::path(path()) += "-wal";
        const std::string originalJournal = fs::exists(journal) ? ReadBytes(journal) : "";
        log.Clear();

        auto store = PrefsStore::OpenFile(path());
        ASSERT_TRUE(store);
        // The new store starts empty, even though two of the cases wrote a Coin before the damage.
        EXPECT_FALSE(store->Find("Coin"));
        EXPECT_TRUE(store->Write("Coin", 7));
        EXPECT_EQ(store->Find("Coin"), PrefsValue(7));

        const std::vector<fs::path> moved = MovedAside();
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(ReadBytes(moved[0]), original);
        // Cases that leave no journal have nothing to compare here.
        if (!originalJournal.empty()) {
            EXPECT_EQ(ReadBytes(fs::path(moved[0]) += "-wal"), originalJournal);
        }
        // Exactly one error, naming both the damaged file and its new place, so a player's old
        // save can be found.
        ASSERT_EQ(log.Count(wt::LogLevel::Error), 1);
        const std::string& line = log.lines().back().text;
        EXPECT_NE(line.find(path().string() + " is damaged"), std::string::npos) << line;
        EXPECT_NE(line.find("moved it to " + moved[0].string()), std::string::npos) << line;
    }
}

TEST_F(PrefsFile, EachDamagedFileGetsItsOwnAsideName) {
    for (int i = 0; i < 3; ++i) {
        WriteBytes(path(), "garbage " + std::to_string(i));
        // Removes what the previous round's store may have left, so the new garbage is not paired
        // with an older journal. A missing file is no error here.
        fs::remove(fs::path(path()) += "-wal");
        fs::remove(fs::path(path()) += "-shm");
        ASSERT_TRUE(PrefsStore::OpenFile(path()));
    }
    // The three files are damaged in quick succession, so a repeated name would overwrite an
    // earlier copy and lower the count.
    EXPECT_EQ(MovedAside().size(), 3u);
}

TEST_F(PrefsFile, AFileHeldByAnotherWriterIsNeverMovedAsideOrDamaged) {
    auto first = PrefsStore::OpenFile(path(), kShortWait);
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->Write("Coin", 5));
    RawDatabase other(path());
    // Takes SQLite's write lock at once, without changing anything. Only one connection can hold
    // it, so other writers fail after their wait while readers carry on.
    ASSERT_EQ(other.Execute("BEGIN IMMEDIATE"), SQLITE_OK);

    // A busy file is not a damaged one: opening gives null and leaves the file where it is.
    EXPECT_FALSE(PrefsStore::OpenFile(path(), kShortWait));
    EXPECT_TRUE(log.ContainsText("is held by another running copy of the game"));
    EXPECT_FALSE(first->Write("Coin", 6));
    EXPECT_TRUE(log.ContainsText("Could not save 'Coin' in " + path().string()));
    EXPECT_EQ(first->Find("Coin"), PrefsValue(5));

    ASSERT_EQ(other.Execute("ROLLBACK"), SQLITE_OK);
    // The same store works again once the lock is gone, without being reopened.
    EXPECT_TRUE(first->Write("Coin", 6));
    EXPECT_TRUE(MovedAside().empty());
    auto second = PrefsStore::OpenFile(path());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Find("Coin"), PrefsValue(6));
}

TEST_F(PrefsFile, TwoStoresOnOneFileSeeEachOthersWrites) {
    auto first = PrefsStore::OpenFile(path());
    auto second = PrefsStore::OpenFile(path());
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(second->Find("Coin"));  // a read must not pin an old snapshot
    // Goes through one connection and must show in the other, so neither store may answer from a
    // copy of its own.
    first->Write("Coin", 1);
    EXPECT_EQ(second->Find("Coin"), PrefsValue(1));
    second->Write("Coin", 2);
    EXPECT_EQ(first->Find("Coin"), PrefsValue(2));
}

TEST_F(PrefsFile, TheDefaultStoreLivesInTheDataDirectory) {
    wt::SetDataDirectory(directory);
    wt::ScopedPrefsStore restore(nullptr);
    PrefsStore::OpenDefault();
    PrefsStore::SetInt("Coin", 12);
    // The store is already open, so clearing the process-wide setting does not move it, and later
    // tests do not inherit this folder.
    wt::SetDataDirectory({});
    EXPECT_EQ(PrefsStore::OpenFile(directory / "prefs.sqlite")->Find("Coin"), PrefsValue(12));
    EXPECT_EQ(log.Count(wt::LogLevel::Error), 0);
}

TEST_F(PrefsFile, AnUnusableFolderLeavesTheRunOnAnInMemoryStore) {
    // A plain file stands where the folder should be, so no save can be created below it.
    WriteBytes(directory / "not-a-folder", "x");
    wt::SetDataDirectory(directory / "not-a-folder");
    wt::ScopedPrefsStore restore(nullptr);
    PrefsStore::OpenDefault();
    wt::SetDataDirectory({});
    EXPECT_TRUE(log.ContainsText("Could not create the saved progress file"));
    EXPECT_TRUE(log.ContainsText("kept in memory for this run"));
    // With no file behind the store, reads and writes must still work for the rest of the run.
    PrefsStore::SetInt("Coin", 4);
    EXPECT_EQ(PrefsStore::GetInt("Coin", 0), 4);

    // Once the folder can be had, the run's progress goes into a new save there.
    fs::remove(directory / "not-a-folder");
    fs::create_directories(directory / "not-a-folder");
    // The data directory was cleared above, so the save can only land here if the path chosen at
    // OpenDefault was kept.
    EXPECT_TRUE(PrefsStore::SaveUnsaved());
    EXPECT_EQ(PrefsStore::OpenFile(directory / "not-a-folder" / "prefs.sqlite")->Find("Coin"), PrefsValue(4));
}

}  // namespace
}  // namespace washtown::testing
