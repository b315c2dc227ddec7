#include "app/Options.h"

#include <charconv>

#include "app/Subcommand.h"

namespace washtown {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && ptr == end;
}

}  // namespace

std::string UsageText() {
    std::string text = "usage: washtown [flags]\n"
           "  --headless        run without a window (null video and audio), at a fixed 60 Hz step\n"
           "  --frames N        stop after N frames (headless default: 600)\n"
           "  --dev             development build: test ad units and extra diagnostics\n"
           "  --data-dir DIR    keep saved progress, logs and analytics in DIR\n"
           "  --seed N          seed the game's random numbers\n"
           "  --help            show this text\n";
    for (const Subcommand& tool : Subcommands()) text += std::string("       washtown ") + tool.usage + "\n";
    return text;
}

ParseResult ParseOptions(const std::vector<std::string>& arguments) {
    ParseResult result;
    Options& options = result.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--dev") {
            options.development = true;
        } else if (flag == "--help" || flag == "-h") {
            result.showHelp = true;
        } else if (flag == "--frames") {
            int frames = 0;
            if (!hasValue || !ParseNumber(arguments[++i], frames) || frames < 0) {
                result.error = "--frames needs a whole number of frames";
                return result;
            }
            options.frames = frames;
        } else if (flag == "--seed") {
            unsigned seed = 0;
            if (!hasValue || !ParseNumber(arguments[++i], seed)) {
                result.error = "--seed needs a whole number";
                return result;
            }
            options.seed = seed;
        } else if (flag == "--data-dir") {
            if (!hasValue) {
                result.error = "--data-dir needs a directory";
                return result;
            }
            options.dataDirectory = arguments[++i];
        } else {
            result.error = "unknown flag: " + flag;
            return result;
        }
    }
    return result;
}

}  // namespace washtown
