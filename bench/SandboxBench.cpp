#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "bot/WashBot.h"
#include "missions/Mission.h"
#include "platform/engine/Engine.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/scene/SceneManager.h"
#include "platform/window/PlatformSystems.h"
#include "washing/ReachMask.h"
#include "washing/Shower.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// The headless sandbox while the bot sprays: game frames a second, and the
// share of a frame that the spray's paint and the counters' recount take,
// timed by running the same work once more beside each frame.
void SandboxFramesWhileSpraying(benchmark::State& state) {
    wt::Log::SetEcho(false);
    wt::World world;
    wt::AddPlatformSystems(world, nullptr);
    wt::SceneManager::Of(world).LoadScene("WashSandbox");
    washtown::WashBot* bot = washtown::WashBot::Attach(world);
    if (!bot) {
        state.SkipWithError("the sandbox did not load");
        return;
    }
    constexpr float kStep = 1.0f / 60.0f;
    for (int i = 0; i < 240; ++i) world.Step(kStep);  // the bot has turned to the car and sprays
    washtown::Shower* shower = bot->Nozzle();
    const std::vector<wt::ChangeCounter*> counters = bot->mission->GetComponentsInChildren<wt::ChangeCounter>(true);
    double frame = 0.0, paint = 0.0, count = 0.0;
    for (auto _ : state) {
        if (bot->MissionCompleted()) {
            state.SkipWithError("the job finished before the measurement did");
            break;
        }
        const auto start = Clock::now();
        world.Step(kStep);
        const auto stepped = Clock::now();
        shower->Wash();
        const auto painted = Clock::now();
        for (wt::ChangeCounter* counter : counters)
            if (counter->isActiveAndEnabled()) counter->Recount();
        const auto counted = Clock::now();
        frame += Seconds(start, stepped);
        paint += Seconds(stepped, painted);
        count += Seconds(painted, counted);
    }
    state.counters["game_fps"] = benchmark::Counter(static_cast<double>(state.iterations()) / frame);
    state.counters["paint_share"] = paint / frame;
    state.counters["count_share"] = count / frame;
}
BENCHMARK(SandboxFramesWhileSpraying)->Iterations(1200)->Unit(benchmark::kMicrosecond);

// What the sandbox's reach masks cost: every surface's mask built again
// against the loaded scene, with the first pass's step as the argument (1,
// every texel traced, is the yardstick).
void SandboxReachMasks(benchmark::State& state) {
    wt::Log::SetEcho(false);
    wt::World world;
    wt::AddPlatformSystems(world, nullptr);
    wt::SceneManager::Of(world).LoadScene("WashSandbox");
    world.Step(1.0f / 60.0f);
    std::vector<washtown::ReachMask*> masks;
    for (wt::GameObject* root : world.RootObjects(world.activeScene().handle))
        for (washtown::ReachMask* mask : root->GetComponentsInChildren<washtown::ReachMask>(true)) masks.push_back(mask);
    if (masks.empty()) {
        state.SkipWithError("the sandbox has no reach masks");
        return;
    }
    for (washtown::ReachMask* mask : masks) mask->firstPassStep = static_cast<int>(state.range(0));
    for (auto _ : state)
        for (washtown::ReachMask* mask : masks) benchmark::DoNotOptimize(mask->Build());
    state.counters["surfaces"] = static_cast<double>(masks.size());
}
BENCHMARK(SandboxReachMasks)->Arg(1)->Arg(4)->Arg(8)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
