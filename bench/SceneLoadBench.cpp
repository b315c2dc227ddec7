// Loading a scene of 5,000 objects: parse, build, wire references and wake;
// and a chain of 100,000 objects each under the one before, which must stay
// linear (it loads in well under a few seconds).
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

void LoadScene(benchmark::State& state, const std::string& text, int objects) {
    wt::Log::SetEcho(false);
    for (auto _ : state) {
        wt::World world;
        wt::SceneDocument document;
        std::string error;
        if (!wt::ParseSceneDocument("bench.json", text, document, error)) state.SkipWithError(error.c_str());
        const wt::SceneBuildResult built = wt::BuildScene(world, document, world.activeScene().handle);
        benchmark::DoNotOptimize(built.roots.size());
    }
    state.SetItemsProcessed(state.iterations() * objects);
}

void LoadSceneOfFiveThousandObjects(benchmark::State& state) { LoadScene(state, TownOfObjects(5000), 5000); }
BENCHMARK(LoadSceneOfFiveThousandObjects)->Unit(benchmark::kMillisecond);

std::string ChainOfObjects(int count) {
    std::string text = R"({"objects": [{"id": 1, "name": "n1"})";
    for (int i = 2; i <= count; ++i)
        text += ",{\"id\": " + std::to_string(i) + ", \"name\": \"n" + std::to_string(i) + "\", \"parent\": " +
                std::to_string(i - 1) + "}";
    return text + "]}";
}

void LoadChainOfAHundredThousandObjects(benchmark::State& state) {
    LoadScene(state, ChainOfObjects(100000), 100000);
}
BENCHMARK(LoadChainOfAHundredThousandObjects)->Unit(benchmark::kMillisecond);

}  // namespace
