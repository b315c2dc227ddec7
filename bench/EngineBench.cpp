#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"

namespace {

struct Spinner : wt::Component {
    void Update() override { transform().localPosition.y += wt::Time::deltaTime(); }
};

void FrameWithTenThousandUpdatingObjects(benchmark::State& state) {
    wt::Log::SetEcho(false);
    wt::World world;
    for (int i = 0; i < 10000; ++i) world.CreateObject("spinner").AddComponent<Spinner>();
    world.Step(1.0f / 60.0f);
    for (auto _ : state) world.Step(1.0f / 60.0f);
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
