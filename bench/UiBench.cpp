// The UI's per-frame work on the gallery scene: laying out, building the
// draw list (texts are laid out anew each time) and hit-testing.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiSystem.h"

namespace {

void LoadGallery(wt::World& world) {
    wt::Log::SetEcho(false);
    wt::SceneManager::Of(world).LoadScene("Gallery");
    world.RunFrames(60, 1.0f / 60.0f);
}

void BuildGalleryDrawList(benchmark::State& state) {
    wt::World world;
    LoadGallery(world);
    wt::UiSystem& ui = wt::UiSystem::Of(world);
    std::size_t quads = 0;
    for (auto _ : state) {
        const wt::UiDrawList list = ui.BuildDrawList();
        quads = list.quads.size();
        benchmark::DoNotOptimize(list.quads.data());
    }
    state.counters["quads"] = static_cast<double>(quads);
}
BENCHMARK(BuildGalleryDrawList)->Unit(benchmark::kMicrosecond);

void RaycastGallery(benchmark::State& state) {
    wt::World world;
    LoadGallery(world);
    wt::UiSystem& ui = wt::UiSystem::Of(world);
    for (auto _ : state) benchmark::DoNotOptimize(ui.Raycast({990.0f, 500.0f}).size());
}
BENCHMARK(RaycastGallery)->Unit(benchmark::kMicrosecond);

void GalleryFrame(benchmark::State& state) {
    wt::World world;
    LoadGallery(world);
    for (auto _ : state) world.Step(1.0f / 60.0f);
}
BENCHMARK(GalleryFrame)->Unit(benchmark::kMicrosecond);

// The same frame with the gallery inside a town of 5,000 scene objects that
// have nothing to do with the UI: the UI's cost should not grow with them.
void GalleryFrameInATown(benchmark::State& state) {
    wt::World world;
    LoadGallery(world);
    for (int i = 0; i < 5000; ++i) world.CreateObject("House").transform().SetPosition({static_cast<float>(i), 0.0f, 0.0f});
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
}
BENCHMARK(GalleryFrameInATown)->Unit(benchmark::kMicrosecond);

}  // namespace
