// Building and tearing down scenes of growing size: parse, build, wire
// references and wake, then destroy everything. Per-object costs beside each
// other show whether both stay linear; so does a chain of 100,000 objects each
// under the one before.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Summary.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneBuilder.h"

namespace {

// Every object carries a component that runs a routine, as a town's do.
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

wt::SceneDocument Parsed(const std::string& text) {
    wt::SceneDocument document;
    std::string error;
    if (!wt::ParseSceneDocument("bench.json", text, document, error)) std::fprintf(stderr, "%s\n", error.c_str());
    return document;
}

void LoadScene(benchmark::State& state, const std::string& text, int objects) {
    wt::Log::SetEcho(false);
    for (auto _ : state) {
        wt::World world;
        const wt::SceneDocument document = Parsed(text);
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

// The median of five builds and teardowns of an already parsed scene, in processor time.
void BuildAndTeardownPerSize() {
    wt::Log::SetEcho(false);
    for (const int objects : {1250, 5000, 20000}) {
        const wt::SceneDocument document = Parsed(TownOfObjects(objects));
        std::vector<double> builds, teardowns;
        for (int run = 0; run < 5; ++run) {
            wt::World world;
            wt::Scene& scene = world.CreateScene("Town", 0);
            const double start = bench::CpuSeconds();
            wt::BuildScene(world, document, scene.handle);
            const double built = bench::CpuSeconds();
            world.UnloadScene(scene.handle);
            world.FlushDestroyed();
            const double gone = bench::CpuSeconds();
            builds.push_back((built - start) * 1e3);
            teardowns.push_back((gone - built) * 1e3);
        }
        std::sort(builds.begin(), builds.end());
        std::sort(teardowns.begin(), teardowns.end());
        std::printf("scene of %d objects: build ms %.1f (%.2f us per object), teardown ms %.1f (%.2f us per object)\n",
                    objects, builds[2], builds[2] * 1e3 / objects, teardowns[2], teardowns[2] * 1e3 / objects);
    }
    std::printf("scene goal: 20000 objects build <= 150 ms, tear down <= 50 ms\n");
}
WT_BENCH_SUMMARY(BuildAndTeardownPerSize);

}  // namespace
