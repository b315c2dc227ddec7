// Loading a scene of 5,000 objects: parse, build, wire references and wake.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Engine.h"
#include "platform/scene/SceneBuilder.h"

namespace {

std::string TownOfObjects(int count) {
    std::string text = R"({"objects": [{"id": 1, "name": "Town", "components": [{"type": "LifecycleEvents"}]})";
    for (int i = 2; i <= count; ++i) {
        const int parent = 1 + (i - 2) / 50;  // rows of fifty under earlier objects
        text += ",{\"id\": " + std::to_string(i) + ", \"name\": \"Object " + std::to_string(i) +
                "\", \"parent\": " + std::to_string(parent) + ", \"position\": [" + std::to_string(i % 97) +
                ", 0, " + std::to_string(i / 97) + "], \"rotation\": {\"euler\": [0, " + std::to_string(i % 360) +
                ", 0]}, \"components\": [{\"type\": \"LifecycleEvents\", \"fields\": {\"delayedOnStart.delay\": 1.5}}]}";
    }
    return text + "]}";
}

void LoadSceneOfFiveThousandObjects(benchmark::State& state) {
    wt::Log::SetEcho(false);
    const std::string text = TownOfObjects(5000);
    for (auto _ : state) {
        wt::World world;
        wt::SceneDocument document;
        std::string error;
        if (!wt::ParseSceneDocument("bench.json", text, document, error)) state.SkipWithError(error.c_str());
        const wt::SceneBuildResult built = wt::BuildScene(world, document, world.activeScene().handle);
        benchmark::DoNotOptimize(built.roots.size());
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(LoadSceneOfFiveThousandObjects)->Unit(benchmark::kMillisecond);

}  // namespace
