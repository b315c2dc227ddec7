/*
 * Measures the engine's overhead per frame and per event: ten thousand updating components, one
 * event with a hundred listeners, and a world with and without the ad facade. The worlds are
 * stepped by a fixed 1/60 s, so simulated time does not depend on the machine's speed.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "ads/TessaroSDK.h"
#include "platform/engine/DataDirectory.h"
#include "platform/engine/Engine.h"
#include "platform/services/ServiceWorker.h"

namespace {

// Does a tiny, real piece of work, so the frame time is mostly the cost of reaching each Update.
struct Spinner : wt::Component {
    void Update() override { transform().localPosition.y += wt::Time::deltaTime(); }
};

void FrameWithTenThousandUpdatingObjects(benchmark::State& state) {
    wt::Log::SetEcho(false);
    wt::World world;
    for (int i = 0; i < 10000; ++i) world.CreateObject("spinner").AddComponent<Spinner>();
    // An untimed first frame keeps one-off startup work out of the loop.
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
    // Turns the result into updates per second: 100 iterations count as 1,000,000 items.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(FrameWithTenThousandUpdatingObjects)->Unit(benchmark::kMicrosecond);

void RaiseEventWithHundredListeners(benchmark::State& state) {
    wt::GameEvent<int> event;
    int sum = 0;
    for (int i = 0; i < 100; ++i) event.AddListener([&sum](int v) { sum += v; });
    for (auto _ : state) {
        event.Invoke(1);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(RaiseEventWithHundredListeners);

}  // namespace

namespace {

// An idle ad facade (networks started, ads loaded, nothing on screen) next to
// an empty frame: the facade itself adds nothing per frame, the sandbox overlay a few locks.
void IdleFrame(benchmark::State& state, bool withFacade) {
    wt::Log::SetEcho(false);
    // Set before the facade exists, so whatever it stores goes to the temporary folder.
    wt::SetDataDirectory(std::filesystem::temp_directory_path() / "washtown-bench-ads");
    wt::World world;
    if (withFacade) {
        washtown::TessaroSDK& sdk = world.CreateObject("TessaroSDK").AddComponent<washtown::TessaroSDK>();
        sdk.commonIds.interAdmobID = "bench-inter";
        sdk.commonIds.appOpenAdmobID = "bench-appopen";
        sdk.ServerInitialized();
        // Each round waits for background work and then steps a frame, so startup that alternates
        // between the two can finish before timing.
        for (int i = 0; i < 30; ++i) {
            wt::ServiceWorker::WaitIdle();
            world.Step(1.0f / 60.0f);
        }
    }
    for (auto _ : state) world.Step(1.0f / 60.0f);
    // The static instance would otherwise outlive this world and reach the next benchmark.
    washtown::TessaroSDK::instance.reset();
}
BENCHMARK_CAPTURE(IdleFrame, EmptyWorld, false);
BENCHMARK_CAPTURE(IdleFrame, IdleAdFacade, true);

}  // namespace
