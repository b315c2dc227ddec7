/*
 * Renders the Gallery scene in a virtual X display, decodes the screenshot and compares single
 * texels with the expected widget colours. Points are given in 1920x1080 layout units and scaled
 * to the picture. Where xvfb-run or a GL window is not available the test is skipped, not failed.
 */
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/assets/TextureLoader.h"

namespace {

// Exit status with which the program reports that it could not open a window.
constexpr int kExitNoWindow = 3;

int RunShell(const std::string& command) {
    const int status = std::system(command.c_str());
    // A shell ended by a signal has no exit status; -1 then matches neither success nor the skip
    // code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The texel at a point given in the 1920x1080 reference layout.
const std::uint8_t* At(const wt::Texture& picture, int x, int y) {
    // Multiplying before dividing keeps the integer arithmetic exact: in a 960x540 picture the
    // point (120, 240) becomes column 60, row 120, whereas 240 / 1080 alone would be 0. Each texel
    // takes four bytes.
    return picture.Row(y * picture.height / 1080) + static_cast<std::size_t>(x * picture.width / 1920) * 4;
}

void ExpectColor(const wt::Texture& picture, int x, int y, int r, int g, int b, const char* what) {
    const std::uint8_t* texel = At(picture, x, y);
    // Each channel may differ by 24, so an expected 0x27 (39) accepts 15 to 63; alpha is not
    // compared.
    EXPECT_NEAR(texel[0], r, 24) << what;
    EXPECT_NEAR(texel[1], g, 24) << what;
    EXPECT_NEAR(texel[2], b, 24) << what;
}

// The gallery drawn through the GL renderer under Xvfb: the widgets land where the layout puts them.
TEST(GalleryScreenshot, DrawsTheWidgetsWhereTheLayoutPutsThem) {
    if (RunShell("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string png = ::testing::TempDir() + "gallery-smoke.png";
    // Without this, a picture from an earlier run could pass for the new one.
    std::remove(png.c_str());
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 LP_NUM_THREADS=${LP_NUM_THREADS:-4} SDL_AUDIODRIVER=dummy xvfb-run -a ") +
                                WASHTOWN_EXECUTABLE + " --scene Gallery --frames 60 --window 960x540 --screenshot " + png +
                                " --data-dir " + ::testing::TempDir() + "gallery-data >/dev/null 2>&1";
    const int code = RunShell(command);
    if (code == kExitNoWindow) GTEST_SKIP() << "no GL window under Xvfb here";
    ASSERT_EQ(code, 0) << command;
    std::ifstream file(png, std::ios::binary);
    ASSERT_TRUE(file) << "no screenshot written";
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string error;
    const auto picture = wt::DecodeTexture(png, bytes, error);
    ASSERT_TRUE(picture) << error;
    ASSERT_EQ(picture->width, 960);

    ExpectColor(*picture, 120, 240, 0x27, 0xae, 0x60, "the play button, after the panel slid in");
    ExpectColor(*picture, 100, 645, 0x2e, 0xcc, 0x71, "the progress bar's filled part");
    ExpectColor(*picture, 540, 645, 0x17, 0x20, 0x2a, "the progress bar's empty part");
    ExpectColor(*picture, 1000, 1060, 0x1d, 0x2a, 0x3a, "the background below the clipped list");
    ExpectColor(*picture, 1437, 370, 0xff, 0x3b, 0x30, "the marker box's edge");
}

}  // namespace
