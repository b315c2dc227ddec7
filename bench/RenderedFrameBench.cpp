// The Showroom drawn at 1280x720 through the OpenGL ES backend, one row per
// render setting in the same run: milliseconds a frame, the saving against
// the baseline, and the frame's CPU split between our code and the GL driver
// (sampled; llvmpipe under Xvfb with a display, the offscreen EGL driver
// without one).
#include <chrono>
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
    {"shadows Medium", wt::ShadowQuality::Medium, 1.0f},
    {"shadows Low", wt::ShadowQuality::Low, 1.0f},
    {"shadows Off", wt::ShadowQuality::Off, 1.0f},
    {"render scale 0.75", wt::ShadowQuality::High, 0.75f},
    {"render scale 0.5", wt::ShadowQuality::High, 0.5f},
};
constexpr int kWarmFrames = 15;  // the setting's shader variant and targets are made here
constexpr int kFrames = 120;

struct Measured {
    double msPerFrame = 0.0;
    bench::CpuSampler::Split cpu;
};

// The same frames for every setting: the scene is loaded anew, so the turntable starts over.
Measured Measure(wt::World& world, const Setting& setting) {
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
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {seconds * 1e3 / kFrames, sampler.Stop()};
}

double Share(std::uint64_t part, std::uint64_t total) { return total ? 100.0 * static_cast<double>(part) / static_cast<double>(total) : 0.0; }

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
    for (auto _ : state) {
        std::printf("rendered Showroom frame, 1280x720, %s through %s\n",
                    reinterpret_cast<const char*>(glGetString(GL_RENDERER)), how);
        std::printf("  %-34s %9s %8s %7s %8s %9s\n", "setting", "ms/frame", "saving", "ours", "driver", "C/C++ lib");
        double baseline = 0.0;
        for (const Setting& setting : kSettings) {
            const Measured m = Measure(world, setting);
            if (baseline == 0.0) baseline = m.msPerFrame;
            const std::uint64_t total = m.cpu.total();
            std::printf("  %-34s %9.2f %7.0f%% %6.0f%% %7.0f%% %8.0f%%\n", setting.name, m.msPerFrame,
                        100.0 * (1.0 - m.msPerFrame / baseline), Share(m.cpu.ours, total), Share(m.cpu.driver, total),
                        Share(m.cpu.runtime, total));
            state.counters[std::string(setting.name) + " ms"] = m.msPerFrame;
        }
        std::printf("  (ours, driver, C/C++ lib: shares of the process's CPU samples over the frames,\n"
                    "   the driver's rasteriser threads included)\n");
    }
}

BENCHMARK(BM_RenderedFrameBySetting)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
