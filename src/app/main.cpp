#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/Subcommand.h"
#include "platform/engine/Engine.h"
#include "platform/engine/DataDirectory.h"
#include "platform/prefs/PrefsStore.h"

namespace {

constexpr float kHeadlessStep = 1.0f / 60.0f;
constexpr int kHeadlessDemoFrames = 600;

int RunHeadless(const washtown::Options& options) {
    wt::World world;
    const int frames = options.frames.value_or(kHeadlessDemoFrames);
    int ran = 0;
    while (ran < frames && !world.quitRequested()) {
        world.Step(kHeadlessStep);
        ++ran;
    }
    world.NotifyApplicationQuit();
    std::printf("headless: %d frames, %.2f s of game time\n", ran, world.time().time);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty())
        if (const washtown::Subcommand* tool = washtown::FindSubcommand(arguments.front()))
            return tool->run(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
    const washtown::ParseResult parsed = washtown::ParseOptions(arguments);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "washtown: %s\n%s", parsed.error.c_str(), washtown::UsageText().c_str());
        return 2;
    }
    if (parsed.showHelp) {
        std::fputs(washtown::UsageText().c_str(), stdout);
        return 0;
    }
    const washtown::Options& options = parsed.options;
    if (!options.dataDirectory.empty()) wt::SetDataDirectory(options.dataDirectory);
    wt::Log::SetFile(wt::DataDirectory() / "washtown.log");
    wt::PrefsStore::OpenDefault();
    if (options.development) wt::Application::SetDevelopmentBuild(true);
    if (options.seed) wt::Random::InitState(*options.seed);
    // The window comes with the renderer; until then every run is headless.
    return RunHeadless(options);
}
