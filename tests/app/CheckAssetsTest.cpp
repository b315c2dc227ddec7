#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

struct ToolRun {
    int exitCode;
    std::string output;
};

ToolRun RunTool(const std::string& arguments) {
    const std::string command = std::string(WASHTOWN_EXECUTABLE) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

const std::string kShipped = WASHTOWN_SOURCE_DIR "/assets";

TEST(CheckAssetsCommand, PassesOnTheShippedAssetsAndFailsOnABrokenCopy) {
    const ToolRun shipped = RunTool("check-assets --assets " + kShipped);
    EXPECT_EQ(shipped.exitCode, 0) << shipped.output;

    const std::filesystem::path copy = std::filesystem::path(::testing::TempDir()) / "washtown-broken-assets";
    std::filesystem::remove_all(copy);
    std::filesystem::copy(kShipped, copy, std::filesystem::copy_options::recursive);
    std::ofstream(copy / "scenes/Garage.json") << R"({"objects": [{"id": 1, "name": "Door", "components": [{"type": "Nope"}]}]})";
    const ToolRun broken = RunTool("check-assets --assets " + copy.string());
    EXPECT_EQ(broken.exitCode, 1) << broken.output;
    EXPECT_NE(broken.output.find("scenes/Garage.json: object 'Door', field 'components': unknown component 'Nope'"),
              std::string::npos)
        << broken.output;
}

}  // namespace
