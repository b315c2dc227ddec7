#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/DeviceClock.h"
#include "platform/render/RenderQuality.h"

namespace washtown {

// What the command line asked for.
struct Options {
    bool headless = false;
    bool development = false;
    bool autoplay = false;  // a bot plays the scene's washing job
    std::optional<int> jobs;  // jobs the bot plays; none: the whole game's 3, a town's 2
    std::optional<int> frames;
    std::optional<unsigned> seed;
    std::string dataDirectory;
    std::optional<wt::LocalReading> clock;  // the device's date and time at start; none: the system's
    bool fullscreen = false;
    int windowWidth = 1280;
    int windowHeight = 720;
    std::string scene;       // a scene to open; empty: none
    std::string screenshot;  // a PNG to write after the last frame
    std::string automation;  // a script of commands to play, "-" for standard input; empty: none
    wt::RenderQualityOverride quality;  // over the scene's render settings
};

struct ParseResult {
    Options options;
    bool showHelp = false;
    std::string error;  // set when the command line is not understood
};

ParseResult ParseOptions(const std::vector<std::string>& arguments);
std::string UsageText();

}  // namespace washtown
