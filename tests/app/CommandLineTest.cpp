/*
 * Checks the program's general flags by exit status and output: a valid headless run reports its
 * frame count and returns 0, while bad flags print the usage and return 2.
 */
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
    // Besides missing values, the list has values that parse but are out of range, such as a
    // render scale of 0.1 or 2 and zero jobs, and a date that does not exist, 30 February.
    for (const char* arguments : {"--bogus", "--frames", "--frames x", "--data-dir", "--shadows", "--shadows soft",
                                  "--render-scale", "--render-scale 0.1", "--render-scale 2", "--render-scale half",
                                  "--clock", "--clock tomorrow", "--clock 2026-02-30T10:00", "--jobs", "--jobs 0", "--jobs two"}) {
        const ExecutableRun run = RunExecutable(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.output.find("usage: washtown"), std::string::npos) << run.output;
    }
}

}  // namespace
