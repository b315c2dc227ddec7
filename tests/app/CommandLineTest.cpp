#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace {

struct GameRun {
    int exitCode;
    std::string output;
};

GameRun RunGame(const std::string& arguments) {
    const std::string command = std::string(WASHTOWN_EXECUTABLE) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string TempDataDir() { return ::testing::TempDir() + "washtown-cli"; }

TEST(CommandLine, HeadlessRunsTheRequestedFrames) {
    const GameRun run = RunGame("--headless --frames 300 --data-dir " + TempDataDir());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("headless: 300 frames"), std::string::npos) << run.output;
}

TEST(CommandLine, UnknownOrIncompleteFlagsGetUsageAndExitTwo) {
    for (const char* arguments : {"--bogus", "--frames", "--frames x", "--data-dir"}) {
        const GameRun run = RunGame(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_NE(run.output.find("usage: washtown"), std::string::npos) << run.output;
    }
}

}  // namespace
