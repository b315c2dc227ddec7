// The Showroom drawn at 1280x720 through the OpenGL ES backend, one row per
// render setting in the same run: milliseconds a frame, the saving against
// the baseline, and the frame's CPU split between our code and the GL driver
// (sampled; llvmpipe under Xvfb with a display, the offscreen EGL driver
// without one).
#include <chrono>
#include <iterator>
#include <cstdio>
#include <memory>
#include <string>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "CpuSampler.h"
#include "platform/engine/Engine.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/SceneManager.h"
#include "platform/window/PlatformSystems.h"
#include "platform/window/Window.h"

namespace {

struct Setting {
    const char* name;
    wt::ShadowQuality shadows;
    float renderScale;
};

constexpr Setting kSettings[] = {
    {"baseline (shadows High, scale 1)", wt::ShadowQuality::High, 1.0f},
    {"shadows Low", wt::ShadowQuality::Low, 1.0f},
    {"shadows Off", wt::ShadowQuality::Off, 1.0f},
    {"render scale 0.75", wt::ShadowQuality::High, 0.75f},
    {"render scale 0.5", wt::ShadowQuality::High, 0.5f},
};
constexpr int kWarmFrames = 10;  // the setting's shader variant and targets are made here
constexpr int kFrames = 30;      // a round; rounds go through the settings in turn, so load drifts hit all alike
constexpr int kRounds = 2;

struct Measured {
    double wallSeconds = 0.0;
    bench::CpuSampler::Split cpu;
    int frames = 0;
};

// The same frames for every setting: the scene is loaded anew, so the turntable starts over.
void MeasureRound(wt::World& world, const Setting& setting, Measured& into) {
    wt::SceneManager::Of(world).LoadScene("Showroom");
    world.Step(1.0f / 60.0f);
    for (wt::GameObject* root : world.RootObjects(world.activeScene().handle))
        for (wt::RenderSettings* settings : root->GetComponentsInChildren<wt::RenderSettings>()) {
            settings->shadowQuality = setting.shadows;
            settings->renderScale = setting.renderScale;
        }
    for (int i = 0; i < kWarmFrames; ++i) world.Step(1.0f / 60.0f);
    glFinish();
    bench::CpuSampler sampler;
    sampler.Start();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) world.Step(1.0f / 60.0f);
    glFinish();
    into.wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const bench::CpuSampler::Split cpu = sampler.Stop();
    into.cpu.ours += cpu.ours;
    into.cpu.driver += cpu.driver;
    into.cpu.runtime += cpu.runtime;
    into.frames += kFrames;
}

void BM_RenderedFrameBySetting(benchmark::State& state) {
    wt::Log::SetEcho(false);
    const char* how = wt::HasDisplay() ? "a display (Xvfb or real)" : "the offscreen EGL driver";
    if (!wt::HasDisplay()) wt::UseOffscreenVideo();
    std::unique_ptr<wt::Window> window = wt::Window::Open({1280, 720, false, false, "bench"});
    if (!window) {
        state.SkipWithError("skipped: no GL window here (no display, no offscreen EGL)");
        return;
    }
    wt::World world;
    if (!wt::AddPlatformSystems(world, window.get())) {
        state.SkipWithError("the GL backend did not start");
        return;
    }
    constexpr std::size_t kCount = std::size(kSettings);
    for (auto _ : state) {
        Measured measured[kCount];
        for (int round = 0; round < kRounds; ++round)
            for (std::size_t i = 0; i < kCount; ++i) MeasureRound(world, kSettings[i], measured[i]);

        std::printf("rendered Showroom frame, 1280x720, %s through %s; milliseconds a frame\n",
                    reinterpret_cast<const char*>(glGetString(GL_RENDERER)), how);
        std::printf("  %-34s %7s %7s %8s %7s %7s %9s\n", "setting", "wall", "CPU", "saving", "ours", "driver",
                    "C/C++ lib");
        const double baseline = measured[0].cpu.total() / measured[0].frames;
        for (std::size_t i = 0; i < kCount; ++i) {
            const Measured& m = measured[i];
            const double perFrame = 1e3 / m.frames;
            const double cpu = m.cpu.total() / m.frames;
            std::printf("  %-34s %7.2f %7.2f %7.0f%% %7.3f %7.2f %9.2f\n", kSettings[i].name, m.wallSeconds * perFrame,
                        cpu * 1e3, 100.0 * (1.0 - cpu / baseline), m.cpu.ours * perFrame, m.cpu.driver * perFrame,
                        m.cpu.runtime * perFrame);
            state.counters[std::string(kSettings[i].name) + " CPU ms"] = cpu * 1e3;
        }
        std::printf("  (CPU: the whole process's, the driver's rasteriser threads included; saving: of CPU against\n"
                    "   the baseline; ours, driver, C/C++ lib: the CPU split, sampled on the game's thread)\n");
    }
}

BENCHMARK(BM_RenderedFrameBySetting)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
