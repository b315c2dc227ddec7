/*
 * Checks the analytics command from outside, through its exit status and printed rows. A headless
 * run first records events in a data directory, and a second process then lists them from there,
 * so both calls must name the same directory.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/RunExecutable.h"

namespace {

using washtown::testing::ExecutableRun;
using washtown::testing::RunExecutable;

// One printed row, with its fields in column order.
struct Line {
    double time;
    std::string session;
    std::string name;
    int value;
};

// Reading stops at the first row that does not fit the four fields, so text such as an error
// message yields an empty list. Names must not contain spaces.
std::vector<Line> Lines(const std::string& output) {
    std::vector<Line> lines;
    std::istringstream in(output);
    Line line;
    while (in >> line.time >> line.session >> line.name >> line.value) lines.push_back(line);
    return lines;
}

// Clears what an earlier run left under the same name, since old records would add to the listed
// rows.
std::string FreshDataDir(const std::string& name) {
    const std::string dir = ::testing::TempDir() + "washtown-analytics-cli-" + name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(AnalyticsCommand, ListsTheAdUnitEventsOfAHeadlessRun) {
    const std::string dir = FreshDataDir("run");
    // At 60 frames a second, 1260 frames make 21 seconds, enough for the last event at about 17.
    ASSERT_EQ(RunExecutable("--headless --scene Showroom --frames 1260 --data-dir " + dir).exitCode, 0);

    const ExecutableRun listed = RunExecutable("analytics --data-dir " + dir);
    ASSERT_EQ(listed.exitCode, 0) << listed.output;
    const std::vector<Line> lines = Lines(listed.output);
    // The identifiers are empty in this run, so the value 0 follows the underscore directly.
    const std::vector<std::string> names = {"admob_banner_0",    "admob_inter_0",    "admob_reward_0",
                                            "admob_appopen_0",   "applovin_banner_0", "applovin_inter_0",
                                            "applovin_reward_0", "applovin_mrec_0"};
    ASSERT_EQ(lines.size(), names.size()) << listed.output;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].name, names[i]);
        EXPECT_EQ(lines[i].value, 0);
        EXPECT_EQ(lines[i].session, lines[0].session);
        // Events are one second apart: the first falls between 10.0 and 10.1 seconds, the eighth
        // between 17.0 and 17.1.
        EXPECT_GE(lines[i].time, 10.0 + static_cast<double>(i)) << lines[i].name;
        EXPECT_LT(lines[i].time, 10.1 + static_cast<double>(i)) << lines[i].name;
    }

    const std::vector<Line> last = Lines(RunExecutable("analytics --last 2 --data-dir " + dir).output);
    ASSERT_EQ(last.size(), 2u);
    // The two latest rows are still printed oldest first.
    EXPECT_EQ(last[0].name, "applovin_reward_0");
    EXPECT_EQ(last[1].name, "applovin_mrec_0");
}

TEST(AnalyticsCommand, FailedDependencyCheckFromTheSettingsFileRecordsNothing) {
    const std::string dir = FreshDataDir("failed");
    std::ofstream(dir + "/services.json") << R"({"analytics": {"dependencyStatus": "UnavailableMissing"}})";
    // As long as the successful run above, so an empty list cannot come from stopping too early.
    const ExecutableRun run = RunExecutable("--headless --scene Showroom --frames 1260 --data-dir " + dir);
    EXPECT_NE(run.output.find("Could not resolve all Firebase dependencies: UnavailableMissing"), std::string::npos)
        << run.output;
    const ExecutableRun listed = RunExecutable("analytics --data-dir " + dir);
    EXPECT_TRUE(Lines(listed.output).empty()) << listed.output;
}

TEST(AnalyticsCommand, BadArgumentsGetUsageAndExitTwo) {
    // Covers a missing, a negative and a non-numeric count, an unknown flag and a directory flag
    // without its path.
    for (const char* arguments : {"--last", "--last -1", "--last x", "--bogus", "--data-dir"}) {
        const ExecutableRun run = RunExecutable(std::string("analytics ") + arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.output.find("usage: washtown analytics"), std::string::npos) << run.output;
    }
}

}  // namespace
