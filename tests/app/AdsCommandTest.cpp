/*
 * Runs the built program as a separate process: a short sandbox session fills a data directory,
 * then the ads command prints what was recorded there. The steps depend on their order, since the
 * first call needs the directory still empty to get exit status 1.
 */
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "support/RunExecutable.h"
#include "support/ScratchDirectory.h"

namespace washtown::testing {
namespace {

// A last line without a newline counts too, while a closing newline adds no extra line.
int Lines(const std::string& text) {
    std::istringstream in(text);
    int lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    return lines;
}

TEST(AdsCommand, PrintsWhatTheSandboxRunRecordedAndRefusesBadArguments) {
    const ScratchDirectory scratch("washtown-ads-command");
    const std::filesystem::path& dir = scratch.path();
    EXPECT_EQ(RunExecutable("ads --data-dir " + dir.string()).exitCode, 1) << "nothing recorded yet";

    ASSERT_EQ(RunExecutable("--headless --dev --scene AdsSandbox --frames 30 --data-dir " + dir.string()).exitCode, 0);
    const ExecutableRun all = RunExecutable("ads --data-dir " + dir.string());
    ASSERT_EQ(all.exitCode, 0) << all.output;
    // Columns are separated by tabs; the store row further down leaves two of them empty.
    EXPECT_NE(all.output.find("direct\tinterstitial\tsandbox-direct-interstitial-test\trequest\t0\t"), std::string::npos)
        << all.output;
    EXPECT_NE(all.output.find("store\t\t\tinitialised"), std::string::npos) << all.output;
    const ExecutableRun last = RunExecutable("ads --last 2 --data-dir " + dir.string());
    EXPECT_EQ(Lines(last.output), 2) << last.output;
    EXPECT_EQ(RunExecutable("ads --last many").exitCode, 2);
}

}  // namespace
}  // namespace washtown::testing
