/*
 * Runs check-assets on the shipped assets, which must pass, and then on a copy with one damaged
 * scene, which must fail with a message naming the file, object and field. Working on a copy keeps
 * the source tree unchanged.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/RunExecutable.h"

namespace {

using washtown::testing::ExecutableRun;
using washtown::testing::RunExecutable;

const std::string kShipped = WASHTOWN_SOURCE_DIR "/assets";

TEST(CheckAssetsCommand, PassesOnTheShippedAssetsAndFailsOnABrokenCopy) {
    const ExecutableRun shipped = RunExecutable("check-assets --assets " + kShipped);
    EXPECT_EQ(shipped.exitCode, 0) << shipped.output;

    const std::filesystem::path copy = std::filesystem::path(::testing::TempDir()) / "washtown-broken-assets";
    // A copy left by an earlier run would make the recursive copy fail on files that already
    // exist.
    std::filesystem::remove_all(copy);
    std::filesystem::copy(kShipped, copy, std::filesystem::copy_options::recursive);
    std::ofstream(copy / "scenes/Garage.json") << R"({"objects": [{"id": 1, "name": "Door", "components": [{"type": "Nope"}]}]})";
    const ExecutableRun broken = RunExecutable("check-assets --assets " + copy.string());
    EXPECT_EQ(broken.exitCode, 1) << broken.output;
    EXPECT_NE(broken.output.find("scenes/Garage.json: object 'Door', field 'components': unknown component 'Nope'"),
              std::string::npos)
        << broken.output;
}

}  // namespace
