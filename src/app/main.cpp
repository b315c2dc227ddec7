#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/OutsideServices.h"
#include "analytics/FirebaseManager.h"
#include "app/AutomationScript.h"
#include "app/Options.h"
#include "app/Subcommand.h"
#include "bot/DriveBot.h"
#include "bot/MissionBot.h"
#include "bot/GameBot.h"
#include "bot/WashBot.h"
#include "gameplay/GamePlayManager.h"
#include "missions/TaskHandler.h"
#include "platform/engine/DataDirectory.h"
#include "platform/engine/DeviceClock.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AdScreen.h"
#include "platform/services/ServiceWorker.h"
#include "platform/window/PlatformSystems.h"
#include "platform/window/Window.h"

namespace {

constexpr float kFixedStep = 1.0f / 60.0f;
constexpr int kHeadlessDemoFrames = 600;
constexpr int kScreenshotFrames = 60;
constexpr int kAutoplayFrameLimit = 60 * 60 * 10;  // ten minutes of game time: a stuck bot still ends
constexpr int kWholeGameMenuFrames = 60 * 60 * 5;  // the whole game's menus and loads, besides ten minutes a job
constexpr int kWholeGameJobs = 3;
constexpr int kTownAutoplayJobs = 2;  // the second job starts from the level complete screen's Next
constexpr int kExitBadArguments = 2;
constexpr int kExitNoWindow = 3;  // no display, driver or GL context here

// Any assets/scenes/NAME.json opens, listed in the build list or not; without
// a name the game starts where a player starts, at build index 0.
bool OpenScene(wt::World& world, const std::string& name) {
    washtown::TaskHandler::KeepWalking();  // every scene keeps the one task walker
    wt::SceneManager& scenes = wt::SceneManager::Of(world);
    const bool opened = name.empty() ? scenes.LoadScene(0) : scenes.LoadScene(name);
    // The start-up scene starts the services itself once consent is answered. A town opened on its own
    // starts them as that would have, so its ads and store work; another scene has nobody to start analytics.
    if (!opened || world.activeScene().buildIndex == 0) return opened;
    if (washtown::GamePlayManager::instance) washtown::StartOutsideServices();
    else washtown::FirebaseManager::Instance()->InstantiateFirebase();
    return opened;
}

// Headless runs and screenshots step a fixed 1/60 s, so they repeat exactly;
// a window otherwise follows the clock.
class FrameClock {
public:
    explicit FrameClock(bool fixed) : fixed_(fixed) {}
    float Next() {
        if (fixed_) return kFixedStep;
        const auto now = std::chrono::steady_clock::now();
        const float seconds = std::chrono::duration<float>(now - last_).count();
        last_ = now;
        return seconds;
    }

private:
    bool fixed_;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

// The scene's bot: the whole game from the start-up scene, else a gameplay
// scene's first job, else the drive when the scene has one, else the washing job.
struct Autoplay {
    washtown::GameBot* game = nullptr;
    washtown::MissionBot* job = nullptr;
    washtown::DriveBot* drive = nullptr;
    washtown::WashBot* wash = nullptr;
    int jobs = 1;  // a drive or a washing job is one

    static Autoplay Attach(wt::World& world, std::optional<int> jobs) {
        Autoplay bot;
        bot.game = washtown::GameBot::Attach(world, jobs.value_or(kWholeGameJobs));
        if (bot.game) bot.jobs = jobs.value_or(kWholeGameJobs);
        if (!bot.game) bot.job = washtown::MissionBot::Attach(world, jobs.value_or(kTownAutoplayJobs));
        if (bot.job) bot.jobs = bot.job->jobs;
        if (!bot.game && !bot.job) bot.drive = washtown::DriveBot::Attach(world);
        if (!bot.game && !bot.job && !bot.drive) bot.wash = washtown::WashBot::Attach(world);
        return bot;
    }
    bool attached() const { return game || job || drive || wash; }
    // Nothing more will happen: done, or stopped short.
    bool over() const {
        if (game) return game->Over();
        if (job) return job->Finished();
        return drive ? drive->Finished() : wash && (wash->MissionCompleted() || wash->GaveUp());
    }
    bool succeeded() const {
        if (game) return game->Finished();
        if (job) return job->Succeeded();
        return drive ? drive->Finished() : wash && wash->MissionCompleted();
    }

    // One line for scripts and CI; exit 0 only when every job was finished.
    int Report(wt::World& world, int frames) const {
        const bool done = succeeded();
        if (game) {
            for (const std::string& line : game->JobLines()) std::printf("autoplay: %s\n", line.c_str());
            std::printf("autoplay: %s %d frames: %s\n", done ? "whole game played in" : "whole game NOT played in", frames,
                        game->Summary().c_str());
        } else if (job) {
            std::printf("autoplay: %d of %d jobs done after %.2f s of game time, %d frames, %s\n", job->JobsCompleted(),
                        job->jobs, world.time().time, frames, job->Summary().c_str());
        } else if (drive) {
            std::printf("autoplay: %s %.2f s of game time, %d frames, %s\n",
                        done ? "arrived and got out after" : "NOT arrived after", world.time().time, frames,
                        drive->Summary().c_str());
        } else {
            std::printf("autoplay: %s %.2f s of game time, %d frames, %d surfaces, progress %.3f\n",
                        done ? "clean after" : "NOT clean after", world.time().time, frames, wash->SurfaceCount(),
                        wash->MissionProgress());
            if (!done) std::printf("autoplay: still dirty: %s\n", wash->Unfinished().c_str());
        }
        world.NotifyApplicationQuit();
        return done ? 0 : 1;
    }
};

int RunGame(const washtown::Options& options) {
    const bool wantsPicture = !options.screenshot.empty();
    const bool windowed = !options.headless && (wt::HasDisplay() || wantsPicture);
    if (options.headless && wantsPicture) {
        std::fprintf(stderr, "washtown: --screenshot needs a picture; drop --headless\n");
        return kExitBadArguments;
    }
    std::unique_ptr<wt::CommandLines> scriptLines;
    if (!options.automation.empty() && !(scriptLines = washtown::OpenAutomationScript(options.automation)))
        return kExitBadArguments;
    if (windowed && !wt::HasDisplay()) wt::UseOffscreenVideo();
    std::unique_ptr<wt::Window> window;
    if (windowed) {
        window = wt::Window::Open({options.windowWidth, options.windowHeight, options.fullscreen, true, "Washtown"});
        if (!window) return kExitNoWindow;
    }
    wt::World world;
    if (!wt::AddPlatformSystems(world, window.get())) return kExitNoWindow;
    world.GetSystem<wt::Renderer>()->OverrideQuality(options.quality);
    // The picture is the same however many frames before it were drawn.
    world.GetSystem<wt::Renderer>()->DrawOnlyScreenshots(wantsPicture);
    // Nobody is there to close a full-screen ad in a headless run or while a bot plays.
    wt::AdScreen::Instance().SetUnattended(!windowed || options.autoplay);
    if (!OpenScene(world, options.scene)) return kExitBadArguments;
    const Autoplay bot = options.autoplay ? Autoplay::Attach(world, options.jobs) : Autoplay{};
    if (options.autoplay && !bot.attached()) return kExitBadArguments;
    // The whole-game bot quits the game itself, in a window too.
    const bool botRunsToEnd = bot.attached() && (!windowed || bot.game);
    const int botFrameLimit = bot.jobs * kAutoplayFrameLimit + (bot.game ? kWholeGameMenuFrames : 0);
    // A script runs until its last command is answered.
    const std::unique_ptr<wt::AutomationDriver> script =
        scriptLines ? washtown::StartAutomation(world, std::move(scriptLines)) : nullptr;

    const int defaultFrames = [&] {
        if (script || windowed) return wantsPicture ? kScreenshotFrames : -1;
        return botRunsToEnd ? botFrameLimit : kHeadlessDemoFrames;
    }();
    int frames = options.frames.value_or(defaultFrames);
    const bool fixedStep = !windowed || wantsPicture;
    FrameClock clock(fixedStep);
    int ran = 0;
    while ((frames < 0 || ran < frames) && !world.quitRequested() && !(script && script->finished())) {
        if (wantsPicture && ran == frames - 1) world.GetSystem<wt::Renderer>()->RequestScreenshot(options.screenshot);
        // Fixed-step runs repeat exactly: service answers and script lines land on
        // the same frame however fast frames go.
        if (fixedStep) wt::ServiceWorker::WaitIdle();
        if (fixedStep && script) script->WaitForWork();
        if (script) script->BeforeFrame();
        world.Step(clock.Next());
        if (script) script->AfterFrame();
        ++ran;
        if (botRunsToEnd && bot.over()) break;
    }
    if (script) return washtown::FinishAutomation(world, *script, ran);
    if (botRunsToEnd) return bot.Report(world, ran);
    world.NotifyApplicationQuit();
    std::printf("%s: %d frames, %.2f s of game time\n", windowed ? "window" : "headless", ran, world.time().time);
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
        return kExitBadArguments;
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
    if (options.clock) wt::DeviceClock::Set(*options.clock, true);
    const int status = RunGame(options);
    // One last try for progress the disk refused during play.
    if (!wt::PrefsStore::SaveUnsaved()) wt::Log::Error("Saved progress of this run could not be written and is lost");
    return status;
}
