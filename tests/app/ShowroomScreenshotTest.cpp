#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/assets/TextureLoader.h"

namespace {

constexpr int kExitNoWindow = 3;  // the game's status when no GL window can open here

struct Attempt {
    const char* how;
    std::string prefix;  // put before the executable
};

int RunShell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Distinct colours, counted coarsely (4 bits a channel) so noise does not count.
std::set<int> Palette(const wt::Texture& picture) {
    std::set<int> colours;
    for (std::size_t i = 0; i + 3 < picture.texels.size(); i += 4)
        colours.insert((picture.texels[i] >> 4) << 8 | (picture.texels[i + 1] >> 4) << 4 | (picture.texels[i + 2] >> 4));
    return colours;
}

TEST(ShowroomScreenshot, RendersAPictureOfTheScene) {
    const std::string png = ::testing::TempDir() + "showroom-smoke.png";
    // Software GL under sanitizers: leaks inside the driver are not ours.
    const std::string environment = "ASAN_OPTIONS=detect_leaks=0 LP_NUM_THREADS=${LP_NUM_THREADS:-4} SDL_AUDIODRIVER=dummy ";
    const Attempt attempts[] = {
        {"Xvfb", RunShell("command -v xvfb-run >/dev/null 2>&1") == 0 ? "xvfb-run -a " : ""},
        {"the offscreen EGL driver", "SDL_VIDEODRIVER=offscreen "},
    };
    std::string tried;
    for (const Attempt& attempt : attempts) {
        if (std::string(attempt.how) == "Xvfb" && attempt.prefix.empty()) {
            tried += " Xvfb (xvfb-run not installed);";
            continue;
        }
        std::remove(png.c_str());
        const std::string command = environment + attempt.prefix + WASHTOWN_EXECUTABLE +
                                    " --scene Showroom --frames 20 --window 320x180 --screenshot " + png +
                                    " --data-dir " + ::testing::TempDir() + "showroom-data >/dev/null 2>&1";
        const int code = RunShell(command);
        if (code == kExitNoWindow) {
            tried += std::string(" ") + attempt.how + " (no GL window);";
            continue;
        }
        ASSERT_EQ(code, 0) << "through " << attempt.how << ": " << command;
        std::ifstream file(png, std::ios::binary);
        ASSERT_TRUE(file) << "no screenshot written through " << attempt.how;
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::string error;
        std::shared_ptr<wt::Texture> picture = wt::DecodeTexture(png, bytes, error);
        ASSERT_TRUE(picture) << error;
        EXPECT_EQ(picture->width, 320);
        EXPECT_EQ(picture->height, 180);
        // Sky, ground, car paint, props and shade: far more than a blank or all-sky frame.
        EXPECT_GT(Palette(*picture).size(), 40u) << "through " << attempt.how;
        // The lower half is ground and car, not sky.
        const std::uint8_t* bottom = picture->Row(picture->height - 5);
        const std::uint8_t* top = picture->Row(2);
        EXPECT_NE(std::vector<std::uint8_t>(bottom, bottom + 12), std::vector<std::uint8_t>(top, top + 12));
        return;
    }
    GTEST_SKIP() << "no way to open a GL window here:" << tried;
}

}  // namespace
