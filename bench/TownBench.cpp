// The towns of the build list as a player meets them: each town's load from
// its start to the town's first frame (coming from the menu, nothing of the
// town cached; then once more with its assets cached), and the CPU of a
// rendered 1280x720 frame while the drive bot drives a job's route through
// the town, split between our code and the GL driver.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CpuSampler.h"
#include "Summary.h"
#include "analytics/FirebaseManager.h"
#include "bot/DriveBot.h"
#include "bot/MissionBot.h"
#include "data/PlayerPrefKeys.h"
#include "gameplay/ControllerManager.h"
#include "missions/TaskHandler.h"
#include "platform/assets/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/ScopedPrefsStore.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AdScreen.h"
#include "platform/window/PlatformSystems.h"
#include "platform/window/Window.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kStep = 1.0f / 60.0f;
constexpr int kHandOverFrameLimit = 60 * 30;  // the controller scene follows the town's opening wait
constexpr int kDriveFrames = 300;

double Milliseconds(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

std::vector<std::string> TownsOfTheBuildList() {
    nlohmann::json list;
    std::string error;
    std::vector<std::string> towns;
    std::string text;
    if (!wt::Assets::ReadFile("scenes/build.json", text, error)) return towns;
    list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) return towns;
    for (const auto& name : list)
        if (name.is_string() && name.get<std::string>().rfind("GamePlay Theme ", 0) == 0) towns.push_back(name);
    return towns;
}

// A world drawn through GL at 1280x720 (a display, else SDL's offscreen EGL driver), or headless without a window.
struct BenchWorld {
    explicit BenchWorld(bool drawn) {
        wt::Log::SetEcho(false);
        wt::AdScreen::Instance().SetUnattended(true);
        if (drawn) {
            if (!wt::HasDisplay()) wt::UseOffscreenVideo();
            window = wt::Window::Open({1280, 720, false, false, "bench"});
        }
        ready = (!drawn || window) && wt::AddPlatformSystems(world, window.get());
    }
    void Step() {
        world.Step(kStep);
        if (window) glFinish();
    }
    bool Load(const std::string& scene) {
        washtown::TaskHandler::KeepWalking();
        const bool loaded = wt::SceneManager::Of(world).LoadScene(scene);
        if (loaded && scene != "Menu") washtown::FirebaseManager::Instance()->InstantiateFirebase();
        return loaded;
    }

    std::unique_ptr<wt::Window> window;
    wt::World world;
    bool ready = false;
};

bool ControllerWired() {
    const washtown::ControllerManager* controller = washtown::ControllerManager::instance.get();
    return controller && controller->Wired();
}

struct LoadFigures {
    double firstFrameMs = 0.0;     // from the load's start to the end of the town's first frame
    double firstFrameCpuMs = 0.0;  // the game thread's CPU in that time: what a loaded machine does not inflate
    double handOverCpuMs = 0.0;    // the game thread's CPU the controller scene's hand-over added over a median frame
    double slowestCpuMs = 0.0;     // the slowest frame of the hand-over, in the game thread's CPU
    bool wired = false;
};

LoadFigures MeasureLoad(BenchWorld& bench, const std::string& town, bool cold) {
    LoadFigures figures;
    bench.Load("Menu");
    for (int i = 0; i < 30; ++i) bench.Step();  // a player comes from the menu, its shaders made
    if (cold) wt::Assets::ClearCache();
    const Clock::time_point start = Clock::now();
    const double cpuStart = bench::CpuSeconds();
    if (!bench.Load(town)) return figures;
    bench.Step();
    figures.firstFrameMs = Milliseconds(start);
    figures.firstFrameCpuMs = (bench::CpuSeconds() - cpuStart) * 1e3;
    // The wait for the hand-over is drawn small, to get there sooner: the game
    // thread's CPU it measures hardly depends on the pixels filled.
    wt::Renderer& renderer = *bench.world.GetSystem<wt::Renderer>();
    renderer.OverrideQuality({std::nullopt, wt::kMinRenderScale});
    std::vector<double> frames;
    while (!ControllerWired() && static_cast<int>(frames.size()) < kHandOverFrameLimit) {
        const double frame = bench::CpuSeconds();
        bench.Step();
        frames.push_back((bench::CpuSeconds() - frame) * 1e3);
    }
    renderer.OverrideQuality({});
    figures.wired = ControllerWired();
    if (frames.empty()) return figures;
    std::vector<double> sorted = frames;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() / 2), sorted.end());
    const double median = sorted[sorted.size() / 2];
    for (const double frame : frames) figures.handOverCpuMs += std::max(0.0, frame - median);
    figures.slowestCpuMs = *std::max_element(frames.begin(), frames.end());
    return figures;
}

void TownLoadToTheFirstFrame(benchmark::State& state) {
    const std::vector<std::string> towns = TownsOfTheBuildList();
    for (auto _ : state) {
        std::printf("town load, from its start to the town's first frame (goal <= 300 ms), and the game thread's CPU in\n"
                    "that time; then the controller scene's hand-over: the game thread's CPU beyond a median frame, and\n"
                    "its slowest frame\n");
        for (const bool drawn : {true, false}) {
            BenchWorld bench(drawn);
            if (!bench.ready) {
                std::printf("  %s: no GL window here\n", drawn ? "drawn" : "headless");
                continue;
            }
            for (const std::string& town : towns) {
                for (const bool cold : {true, false}) {
                    const LoadFigures load = MeasureLoad(bench, town, cold);
                    std::printf("  %-17s %-8s %-6s first frame %6.1f ms (CPU %6.1f ms)   hand-over CPU %6.1f ms, "
                                "slowest %5.1f ms%s\n",
                                town.c_str(), drawn ? "GL" : "headless", cold ? "cold" : "cached", load.firstFrameMs,
                                load.firstFrameCpuMs, load.handOverCpuMs, load.slowestCpuMs,
                                load.wired ? "" : "   (the controller never came)");
                    if (cold) state.counters[town + (drawn ? " GL ms" : " headless ms")] = load.firstFrameMs;
                }
            }
        }
    }
}
BENCHMARK(TownLoadToTheFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

washtown::DriveBot* DriveOf(const washtown::MissionBot& bot) { return bot.gameObject().GetComponent<washtown::DriveBot>(); }

bool Driving(const washtown::MissionBot& bot) {
    const washtown::DriveBot* drive = DriveOf(bot);
    return drive && drive->phase() == washtown::DriveBot::Phase::Driving;
}

// The mission bot takes the town's first job until its drive bot is on the road; null when it never gets there.
washtown::MissionBot* StartDriving(BenchWorld& bench, const std::string& town) {
    washtown::MissionBot* bot = bench.Load(town) ? washtown::MissionBot::Attach(bench.world) : nullptr;
    // The walk to the car is drawn small, to get there sooner; the drive at the scene's own settings.
    wt::Renderer& renderer = *bench.world.GetSystem<wt::Renderer>();
    renderer.OverrideQuality({std::nullopt, wt::kMinRenderScale});
    for (int i = 0; bot && !Driving(*bot) && i < 60 * 120; ++i) bench.Step();
    renderer.OverrideQuality({});
    for (int i = 0; bot && Driving(*bot) && i < 30; ++i) bench.Step();
    return bot && Driving(*bot) ? bot : nullptr;
}

void DrivingThroughATownRenderedFrame(benchmark::State& state) {
    const std::vector<std::string> towns = TownsOfTheBuildList();
    for (auto _ : state) {
        std::printf("a 1280x720 frame while the drive bot drives a job's route; milliseconds a frame\n");
        for (const std::string& town : towns) {
            wt::ScopedPrefsStore prefs(wt::PrefsStore::OpenInMemory());
            wt::PrefsStore::SetInt(washtown::PlayerPrefKeys::TutorialCompleted, 1);  // the task bar opens at once
            {
                BenchWorld headless(false);
                washtown::MissionBot* bot = StartDriving(headless, town);
                const double start = bench::CpuSeconds();
                int frames = 0;
                for (; bot && frames < kDriveFrames && Driving(*bot); ++frames) headless.Step();
                if (frames > 0)
                    std::printf("  %-17s headless, nothing drawn: %d frames, CPU %.2f ms\n", town.c_str(), frames,
                                (bench::CpuSeconds() - start) * 1e3 / frames);
            }
            BenchWorld drawn(true);
            if (!drawn.ready) {
                state.SkipWithError("no GL window here (no display, no offscreen EGL)");
                return;
            }
            washtown::MissionBot* bot = StartDriving(drawn, town);
            if (!bot) {
                std::printf("  %-17s the drive bot never drove\n", town.c_str());
                continue;
            }
            bench::CpuSampler sampler;
            sampler.Start();
            const Clock::time_point start = Clock::now();
            int frames = 0;
            for (; frames < kDriveFrames && Driving(*bot); ++frames) drawn.Step();
            const double wall = Milliseconds(start) / frames;
            const bench::CpuSampler::Split cpu = sampler.Stop();
            const double perFrame = 1e3 / frames;
            std::printf("  %-17s drawn: %d frames, ours %.2f ms (goal <= 4 ms), GL driver %.2f ms, C/C++ library %.2f ms, "
                        "wall %.2f ms  (%s)\n",
                        town.c_str(), frames, cpu.ours * perFrame, cpu.driver * perFrame, cpu.runtime * perFrame, wall,
                        reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
            state.counters[town + " ours ms"] = cpu.ours * perFrame;
        }
    }
}
BENCHMARK(DrivingThroughATownRenderedFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
