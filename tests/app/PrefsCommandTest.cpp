/*
 * Tests the prefs command in separate processes against a preferences file in a temporary
 * directory, by exact output and exit status. One test also opens the same file through
 * PrefsStore, to show that the command and the game share one format. Values persist between
 * calls, so the steps within a test build on each other.
 */
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/prefs/PrefsStore.h"
#include "support/RunExecutable.h"

namespace washtown::testing {
namespace {

namespace fs = std::filesystem;

class PrefsCommand : public ::testing::Test {
protected:
    // Tests in one process share the directory, so it is cleared before as well as after each of
    // them.
    PrefsCommand() { fs::remove_all(directory); }
    ~PrefsCommand() override { fs::remove_all(directory); }

    ExecutableRun Prefs(const std::string& arguments) {
        return RunExecutable("prefs " + arguments + " --data-dir " + directory.string());
    }

    // The process id keeps test processes that run side by side out of each other's files.
    const fs::path directory = fs::path(::testing::TempDir()) / ("washtown-prefs-cli-" + std::to_string(getpid()));
};

TEST_F(PrefsCommand, SetKeepsTheTypeAndListGetAndDeleteSeeIt) {
    struct Case {
        const char* arguments;
        const char* listed;
    };
    // Text that is a whole number within int range is stored as an int, unless --string is given.
    // 2147483648 is one more than the largest int and therefore stays a string. The quoted value
    // shows that an apostrophe and SQL words are kept as plain text.
    const Case cases[] = {
        {"set Coin 150", "Coin\tint\t150\n"},
        {"set DebugTime -3", "DebugTime\tint\t-3\n"},
        {"set npa 1 --string", "npa\tstring\t1\n"},
        {"set Big 2147483648", "Big\tstring\t2147483648\n"},
        {"set LastRewardTime 2024-05-01T10:00:00Z", "LastRewardTime\tstring\t2024-05-01T10:00:00Z\n"},
        {"set Quoted \"it's; DROP TABLE prefs\"", "Quoted\tstring\tit's; DROP TABLE prefs\n"},
    };
    for (const Case& c : cases) {
        const ExecutableRun set = Prefs(c.arguments);
        EXPECT_EQ(set.exitCode, 0) << c.arguments << "\n" << set.output;
        EXPECT_EQ(set.output, c.listed) << c.arguments;
    }
    const ExecutableRun list = Prefs("list");
    EXPECT_EQ(list.exitCode, 0) << list.output;
    // Keys are sorted with capitals before small letters, which puts "npa" last although it was
    // set third.
    EXPECT_EQ(list.output,
              "Big\tstring\t2147483648\nCoin\tint\t150\nDebugTime\tint\t-3\n"
              "LastRewardTime\tstring\t2024-05-01T10:00:00Z\nQuoted\tstring\tit's; DROP TABLE prefs\nnpa\tstring\t1\n");

    const ExecutableRun get = Prefs("get Coin");
    EXPECT_EQ(get.exitCode, 0);
    EXPECT_EQ(get.output, "150\n");
    EXPECT_EQ(Prefs("delete Coin").exitCode, 0);
    const ExecutableRun missing = Prefs("get Coin");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.output.find("no key 'Coin'"), std::string::npos) << missing.output;
}

TEST_F(PrefsCommand, WritesTheSameFileTheGameReads) {
    ASSERT_EQ(Prefs("set Coin 42").exitCode, 0);
    auto store = wt::PrefsStore::OpenFile(directory / "prefs.sqlite");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->Find("Coin"), wt::PrefsValue(42));
    // Written while this store is still open, the value must already be visible to the separate
    // process started next.
    store->Write("npa", std::string("0"));
    EXPECT_EQ(Prefs("get npa").output, "0\n");
}

TEST_F(PrefsCommand, MisusedGetsTheUsageAndExitsTwo) {
    // Includes surplus arguments, and --string on get, although set accepts that flag.
    for (const char* arguments : {"", "get", "set Coin", "delete", "list extra", "bogus", "get Coin --string",
                                  "list --nope"}) {
        const ExecutableRun run = Prefs(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.output.find("usage: washtown prefs"), std::string::npos) << arguments << "\n" << run.output;
    }
}

}  // namespace
}  // namespace washtown::testing
