// A headless frame of a world full of drawn objects, beside an empty world's
// frame: with nothing to show, drawn objects should cost next to nothing.
#include <cstdio>
#include <memory>

#include <benchmark/benchmark.h>

#include "Summary.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/assets/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/window/PlatformSystems.h"

namespace {

// The headless game's systems, a camera, a light and `objects` drawn boxes.
std::unique_ptr<wt::World> HeadlessTown(int objects) {
    wt::Log::SetEcho(false);
    auto world = std::make_unique<wt::World>();
    wt::AddPlatformSystems(*world, nullptr);
    world->CreateObject("Camera").AddComponent<wt::Camera>().transform().SetPosition({0, 5, -40});
    world->CreateObject("Sun").AddComponent<wt::Light>();
    // One mesh and one material serve all the boxes, so the object count changes without adding
    // geometry or materials.
    auto mesh = std::make_shared<wt::Mesh>(wt::MeshFactory::Box({1, 1, 1}));
    auto material = std::make_shared<wt::Material>();
    for (int i = 0; i < objects; ++i) {
        wt::GameObject& object = world->CreateObject("Object");
        // Rows of 100, one unit apart: object 250 stands at x = 50, z = 2, and 10000 objects fill
        // a 100 x 100 square.
        object.transform().SetPosition({static_cast<float>(i % 100), 0.0f, static_cast<float>(i / 100)});
        object.AddComponent<wt::MeshFilter>().mesh = mesh;
        object.AddComponent<wt::MeshRenderer>().SetMaterial(material);
    }
    // The first frame runs here, so callers time only later ones.
    world->Step(1.0f / 60.0f);
    return world;
}

void HeadlessFrameOfTenThousandDrawnObjects(benchmark::State& state) {
    auto world = HeadlessTown(10000);
    for (auto _ : state) world->Step(1.0f / 60.0f);
}
BENCHMARK(HeadlessFrameOfTenThousandDrawnObjects)->Unit(benchmark::kMicrosecond);

// Subtracts the empty world's frame from each loaded one, leaving the cost the objects add.
void HeadlessFramePerObjectCount() {
    double empty = 0.0;
    {
        // The block destroys the empty world before the larger ones are built.
        auto world = HeadlessTown(0);
        empty = bench::MedianSeconds([&](int) { world->Step(1.0f / 60.0f); }, 200);
    }
    std::printf("headless frame us with no objects: %.1f\n", empty * 1e6);
    // The counts differ by a factor of eight; a similar figure per object at each means the cost
    // grows linearly.
    for (const int objects : {1250, 5000, 10000}) {
        auto world = HeadlessTown(objects);
        const double frame = bench::MedianSeconds([&](int) { world->Step(1.0f / 60.0f); }, 50);
        // An empty frame of 10 us and one of 60 us with 5000 objects give 50 us / 5000 = 10 ns
        // each. Noise can make a small difference negative.
        std::printf("headless frame us with %d drawn objects: %.1f (%.1f ns per object over the empty frame)\n", objects,
                    frame * 1e6, (frame - empty) * 1e9 / objects);
    }
}
WT_BENCH_SUMMARY(HeadlessFramePerObjectCount);

}  // namespace
