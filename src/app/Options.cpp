/*
 * Turns the command line into an Options value and holds the help text. ParseOptions walks the
 * arguments once; a flag with a value consumes the next argument and checks or stores it. The
 * first bad flag or value fills result.error and returns at once, and the options read before it
 * stay in the result. Nothing is printed or started here, so acting on error and showHelp is left
 * to the caller.
 */
#include "app/Options.h"

#include <charconv>
#include <cctype>

#include "app/Subcommand.h"

namespace washtown {
namespace {

// Accepts text only if from_chars consumes all of it: "60" passes, "60fps" stops at the f, and an
// empty or overflowing number reports an error. Leading spaces and a plus sign are refused, as is
// a minus when T is unsigned.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && ptr == end;
}

// "1280x720" into width and height, both positive.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    // "1280x720" splits at index 4 into "1280" and "720"; in "1280x720x2" the second part is
    // "720x2", which ParseNumber refuses. width may already be overwritten when the height fails,
    // so the outputs count only when the result is true.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width > 0 && height > 0;
}

// "off", "low", "medium" or "high", in any case.
bool ParseShadowQuality(std::string text, wt::ShadowQuality& out) {
    // tolower is undefined for negative values other than EOF, and char may be signed, hence the
    // cast to unsigned char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The accepted words come from the enum's own entries, lowered like the input, so a new entry
    // is accepted without a change here; the usage and error texts list theirs by hand.
    for (const auto& [name, value] : EnumEntries(wt::ShadowQuality{})) {
        std::string lower(name);
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower == text) {
            out = value;
            return true;
        }
    }
    return false;
}

}  // namespace

std::string UsageText() {
    std::string text = "usage: washtown [flags]\n"
           "  --headless        run without a window (null video and audio), at a fixed 60 Hz step\n"
           "  --frames N        stop after N frames (headless default: 600)\n"
           "  --dev             development build: test ad units and extra diagnostics\n"
           "  --data-dir DIR    keep saved progress, logs and analytics in DIR\n"
           "  --seed N          seed the game's random numbers\n"
           "  --clock TIME      start the device's clock at an ISO 8601 time, e.g. 2026-12-24T09:30:00\n"
           "  --fullscreen      fill the screen instead of a window\n"
           "  --window WxH      window size in pixels (default 1280x720)\n"
           "  --scene NAME      open assets/scenes/NAME.json\n"
           "                    (Showroom shows the renderer, Gallery the UI, WashSandbox a job)\n"
           "  --autoplay        a bot plays the scene's drive or washing job; with --headless it runs\n"
           "                    until the job is done and prints one summary line\n"
           "  --jobs N          jobs the bot plays: the whole game (--autoplay without --scene, default 3)\n"
           "                    or a town opened with --scene (default 2)\n"
           "  --screenshot FILE after the last frame (see --frames) write it to FILE as a PNG\n"
           "  --automation FILE play the commands in FILE (- for standard input), one answer a line\n"
           "  --shadows Q       shadow quality off, low, medium or high (default: the scene's)\n"
           "  --render-scale S  draw the scene at S (0.25 to 1) of the window's resolution\n"
           "  --help            show this text\n";
    // Registered subcommands bring their own usage lines, so a new one shows up here without an
    // edit.
    for (const Subcommand& tool : Subcommands()) text += std::string("       washtown ") + tool.usage + "\n";
    return text;
}

// A repeated flag overwrites the earlier value, so "--jobs 2 --jobs 5" leaves 5. --help does not
// end the loop, so a bad flag after it still sets error beside showHelp.
ParseResult ParseOptions(const std::vector<std::string>& arguments) {
    ParseResult result;
    Options& options = result.options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        // Tested first in each branch that takes a value: the short circuit or early return then
        // keeps ++i from reading past the last argument.
        const bool hasValue = i + 1 < arguments.size();
        if (flag == "--headless") {
            options.headless = true;
        } else if (flag == "--autoplay") {
            options.autoplay = true;
        } else if (flag == "--dev") {
            options.development = true;
        } else if (flag == "--help" || flag == "-h") {
            result.showHelp = true;
        } else if (flag == "--frames") {
            int frames = 0;
            // 0 passes, while -1 parses but is refused. Parsing into a local leaves options.frames
            // untouched on failure.
            if (!hasValue || !ParseNumber(arguments[++i], frames) || frames < 0) {
                result.error = "--frames needs a whole number of frames";
                return result;
            }
            options.frames = frames;
        } else if (flag == "--jobs") {
            int jobs = 0;
            if (!hasValue || !ParseNumber(arguments[++i], jobs) || jobs < 1) {
                result.error = "--jobs needs a whole number of jobs, 1 or more";
                return result;
            }
            options.jobs = jobs;
        } else if (flag == "--seed") {
            unsigned seed = 0;
            // seed is unsigned, so "-1" already fails in ParseNumber and no range test is needed.
            if (!hasValue || !ParseNumber(arguments[++i], seed)) {
                result.error = "--seed needs a whole number";
                return result;
            }
            options.seed = seed;
        } else if (flag == "--clock") {
            const auto clock = hasValue ? wt::ParseIso8601(arguments[++i]) : std::nullopt;
            if (!clock) {
                result.error = "--clock needs an ISO 8601 time like 2026-12-24T09:30:00";
                return result;
            }
            options.clock = clock;
        } else if (flag == "--fullscreen") {
            options.fullscreen = true;
        } else if (flag == "--window") {
            if (!hasValue || !ParseWindowSize(arguments[++i], options.windowWidth, options.windowHeight)) {
                result.error = "--window needs a size like 1280x720";
                return result;
            }
        } else if (flag == "--scene") {
            if (!hasValue) {
                result.error = "--scene needs a scene name";
                return result;
            }
            options.scene = arguments[++i];
        } else if (flag == "--screenshot") {
            if (!hasValue) {
                result.error = "--screenshot needs a file name";
                return result;
            }
            options.screenshot = arguments[++i];
        } else if (flag == "--automation") {
            if (!hasValue) {
                result.error = "--automation needs a script file, or - for standard input";
                return result;
            }
            // A lone "-" is stored as it is; OpenAutomationScript turns it into standard input.
            options.automation = arguments[++i];
        } else if (flag == "--shadows") {
            wt::ShadowQuality quality{};
            if (!hasValue || !ParseShadowQuality(arguments[++i], quality)) {
                result.error = "--shadows needs off, low, medium or high";
                return result;
            }
            options.quality.shadowQuality = quality;
        } else if (flag == "--render-scale") {
            float scale = 0.0f;
            // Written as a negated range so that NaN, which from_chars can parse, is refused: both
            // comparisons are false for it, so a test for too small or too large would let it
            // through.
            if (!hasValue || !ParseNumber(arguments[++i], scale) || !(scale >= wt::kMinRenderScale && scale <= 1.0f)) {
                result.error = "--render-scale needs a number from 0.25 to 1";
                return result;
            }
            options.quality.renderScale = scale;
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
    // Both would write the same device input, and a script takes its own screenshots.
    if (!options.automation.empty() && (options.autoplay || !options.screenshot.empty()))
        result.error = "--automation plays a script: drop --autoplay and --screenshot (the script has a screenshot command)";
    // The check above runs after the loop so that the order of the flags does not matter; it
    // overwrites no earlier error, since those have returned already.
    return result;
}

}  // namespace washtown
