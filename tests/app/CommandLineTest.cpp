#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/RunExecutable.h"

namespace {

using washtown::testing::ExecutableRun;
using washtown::testing::RunExecutable;

std::string TempDataDir() { return ::testing::TempDir() + "washtown-cli"; }

TEST(CommandLine, HeadlessRunsTheRequestedFrames) {
    const ExecutableRun run = RunExecutable("--headless --frames 300 --data-dir " + TempDataDir());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("headless: 300 frames"), std::string::npos) << run.output;
}

TEST(CommandLine, UnknownOrIncompleteFlagsGetUsageAndExitTwo) {
    for (const char* arguments : {"--bogus", "--frames", "--frames x", "--data-dir", "--shadows", "--shadows soft",
                                  "--render-scale", "--render-scale 0.1", "--render-scale 2", "--render-scale half",
                                  "--clock", "--clock tomorrow", "--clock 2026-02-30T10:00"}) {
        const ExecutableRun run = RunExecutable(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.output.find("usage: washtown"), std::string::npos) << run.output;
    }
}

}  // namespace

namespace {

TEST(CommandLine, AutoplayWithNoSceneAnswersConsentAndReachesTheMenu) {
    const std::string fresh = ::testing::TempDir() + "washtown-cli-first-launch";
    std::filesystem::remove_all(fresh);
    const ExecutableRun first = RunExecutable("--headless --autoplay --data-dir " + fresh);
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("autoplay: in the menu after"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("consent accepted, menu reached"), std::string::npos) << first.output;

    const ExecutableRun second = RunExecutable("--headless --autoplay --data-dir " + fresh);
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("consent not asked, menu reached"), std::string::npos) << second.output;
}

}  // namespace
