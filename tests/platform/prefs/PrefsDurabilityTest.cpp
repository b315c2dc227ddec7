/*
 * Kills a process that is writing prefs at a random moment, reopens the file and checks that no
 * acknowledged write is lost. A forked child counts coins upwards and sends each finished value
 * through a pipe; the parent kills it, reads the last value and compares it with the stored one.
 * The file is carried from round to round, so each writer goes on from what the last one left,
 * until every fourth round starts with an empty folder.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/prefs/PrefsStore.h"

namespace washtown::testing {
namespace {

namespace fs = std::filesystem;
using wt::PrefsStore;
using wt::PrefsValue;

// A writer counting up the coins and reporting each write that returned,
// killed at a random moment: sometimes while it creates the store, mostly
// in the middle of a commit.
class KilledWriter {
public:
    explicit KilledWriter(const fs::path& save) {
        int ends[2];
        // On failure pid_ stays -1, which the test's check of pid() catches.
        if (pipe(ends) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ends[0]);
            // Never returns, so the child cannot run on into the parent's test code.
            Write(save, ends[1]);
        }
        // While the parent held this end open, the read loop in KillAfter would never see the end
        // of the pipe and would hang.
        close(ends[1]);
        acknowledgements_ = ends[0];
    }
    // Kills the writer after `delay` and returns the last write it acknowledged (0: none).
    int KillAfter(std::chrono::microseconds delay) {
        std::this_thread::sleep_for(delay);
        kill(pid_, SIGKILL);
        int status = 0;
        // Once the child is reaped nothing more can be written to the pipe or the file, so the
        // last value read is final.
        waitpid(pid_, &status, 0);
        int last = 0;
        for (int value = 0; read(acknowledgements_, &value, sizeof value) == static_cast<ssize_t>(sizeof value);)
            last = value;
        close(acknowledgements_);
        return last;
    }
    pid_t pid() const { return pid_; }

private:
    [[noreturn]] static void Write(const fs::path& save, int acknowledgements) {
        wt::Log::SetEcho(false);
        auto store = PrefsStore::OpenFile(save);
        if (!store) _exit(1);
        // Continuing from the stored value keeps the counter rising across rounds.
        const std::optional<PrefsValue> previous = store->Find("Coin");
        int coins = previous ? std::get<int>(*previous) : 0;
        for (int i = 0; i < 100000; ++i) {
            ++coins;
            // Coin goes first and is acknowledged only after the level write, so the file can be
            // one coin ahead of the pipe.
            if (!store->Write("Coin", coins) || !store->Write("Level_" + std::to_string(coins % 40), coins)) _exit(2);
            // _exit skips the exit handlers and buffered output inherited from the test process.
            if (write(acknowledgements, &coins, sizeof coins) != static_cast<ssize_t>(sizeof coins)) _exit(3);
        }
        _exit(0);
    }

    pid_t pid_ = -1;
    int acknowledgements_ = -1;
};

TEST(PrefsDurability, EveryAcknowledgedWriteSurvivesAKillAtAnyMoment) {
    const fs::path folder = fs::path(::testing::TempDir()) / ("washtown-durability-" + std::to_string(getpid()));
    const fs::path save = folder / "prefs.sqlite";
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    wt::LogCapture log;
    wt::Log::SetEcho(false);

    constexpr int kRounds = 120;
    int atLeast = 0;
    for (int round = 0; round < kRounds && !::testing::Test::HasFailure(); ++round) {
        const bool fresh = round % 4 == 0;
        if (fresh) {
            fs::remove_all(folder);
            fs::create_directories(folder);
            atLeast = 0;
        }
        KilledWriter writer(save);
        ASSERT_GT(writer.pid(), 0);
        // A fresh folder dies early, often inside the creation of the store.
        std::uniform_int_distribution<int> delay(0, fresh ? 4000 : 15000);
        const int acknowledged = writer.KillAfter(std::chrono::microseconds(delay(random)));
        // The write in flight at the kill may or may not have landed.
        const int atMost = std::max(atLeast, acknowledged) + 1;
        // With 41 carried over and 57 acknowledged, 57 or 58 may be stored; a writer killed before
        // its first acknowledgement returns 0, which leaves 41 or 42.
        atLeast = std::max(atLeast, acknowledged);

        log.Clear();
        auto store = PrefsStore::OpenFile(save);
        ASSERT_TRUE(store) << "round " << round;
        const std::optional<PrefsValue> coins = store->Find("Coin");
        const int stored = coins ? std::get<int>(*coins) : 0;
        EXPECT_GE(stored, atLeast) << "round " << round << ": an acknowledged write is missing";
        EXPECT_LE(stored, atMost) << "round " << round;
        atLeast = stored;
        // The message is built only when the check fails, so front() is not called on an empty
        // log.
        EXPECT_EQ(log.Count(wt::LogLevel::Error), 0) << "round " << round << ": " << log.lines().front().text;
        // What a kill leaves behind must be recovered, not taken for damage and moved aside.
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << "round " << round;
    }
    wt::Log::SetEcho(true);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace washtown::testing
