// Mesh-painting kernels beside a memcpy of the same bytes, measured in the
// same run, so the ratio holds on whatever machine runs it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/assets/MeshFactory.h"
#include "platform/engine/Engine.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/MaterialCloner.h"
#include "platform/paint/PaintSphere.h"
#include "platform/paint/Paintable.h"
#include "platform/render/MeshRenderer.h"

namespace {

constexpr int kSize = 512;

std::shared_ptr<wt::Texture> Solid(int size, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    auto texture = std::make_shared<wt::Texture>(size, size);
    for (std::size_t i = 0; i < texture->texels.size(); i += 4) {
        texture->texels[i] = r;
        texture->texels[i + 1] = g;
        texture->texels[i + 2] = b;
        texture->texels[i + 3] = 255;
    }
    return texture;
}

// A 1 m plane with a 512x512 paint texture, half painted, and a spray-sized sphere.
struct Scene {
    wt::World world;
    wt::Paintable* paintable = nullptr;
    wt::ChangeCounter* counter = nullptr;
    wt::PaintSphere* sphere = nullptr;
    glm::quat down = glm::quatLookAtLH(glm::vec3(0, -1, 0), glm::vec3(0, 0, 1));

    Scene() {
        wt::Log::SetEcho(false);
        wt::GameObject& surface = world.CreateObject("surface");
        surface.AddComponent<wt::MeshFilter>().mesh = std::make_shared<wt::Mesh>(wt::MeshFactory::Plane(1.0f, 1.0f));
        auto material = std::make_shared<wt::Material>();
        auto mud = Solid(kSize, 90, 60, 30);
        material->SetTexture("_TextureSample1", mud);
        surface.AddComponent<wt::MeshRenderer>().materials = {material};
        surface.AddComponent<wt::MaterialCloner>();
        paintable = &surface.AddComponent<wt::Paintable>();
        counter = &surface.AddComponent<wt::ChangeCounter>();
        counter->referenceTexture = mud;
        sphere = &world.CreateObject("sphere").AddComponent<wt::PaintSphere>();
        sphere->radius = 0.1f;
        sphere->texture = Solid(kSize, 230, 230, 240);
        for (float x = -0.5f; x <= 0.0f; x += 0.1f)
            for (float z = -0.5f; z <= 0.5f; z += 0.1f) sphere->PaintOn(*paintable, {x, 0.0f, z}, down);
    }

    // Counting every row, as after a new reference or a reseeded texture.
    void FullCount() {
        paintable->paintTexture()->MarkChanged();
        counter->Recount();
    }
    void Stamp(int i) {
        const float x = -0.3f + 0.6f * static_cast<float>(i % 7) / 6.0f;
        const float z = -0.3f + 0.6f * static_cast<float>(i % 5) / 4.0f;
        sphere->PaintOn(*paintable, {x, 0.0f, z}, down);
    }
};

struct Copy {
    std::vector<std::uint8_t> from = std::vector<std::uint8_t>(std::size_t{kSize} * kSize * 4, 7);
    std::vector<std::uint8_t> to = std::vector<std::uint8_t>(std::size_t{kSize} * kSize * 4);
    void Run() {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
};

void ChangeCounterFullCount512(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.FullCount();
        benchmark::DoNotOptimize(scene.counter->count);
    }
}
BENCHMARK(ChangeCounterFullCount512)->Unit(benchmark::kMicrosecond);

void MemcpyOfA512Texture(benchmark::State& state) {
    Copy copy;
    for (auto _ : state) copy.Run();
}
BENCHMARK(MemcpyOfA512Texture)->Unit(benchmark::kMicrosecond);

void PaintSphereStamp512(benchmark::State& state) {
    Scene scene;
    int i = 0;
    for (auto _ : state) scene.Stamp(i++);
}
BENCHMARK(PaintSphereStamp512)->Unit(benchmark::kMicrosecond);

// The best of several batches, in seconds per call.
template <class F>
double BestSeconds(F&& call, int perBatch) {
    double best = 1e9;
    for (int batch = 0; batch < 15; ++batch) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < perBatch; ++i) call(i);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count() / perBatch);
    }
    return best;
}

void PrintPaintSummary() {
    Scene scene;
    Copy copy;
    const double counter = BestSeconds([&](int) { scene.FullCount(); }, 50);
    const double memcpy = BestSeconds([&](int) { copy.Run(); }, 50);
    const double stamp = BestSeconds([&](int i) { scene.Stamp(i); }, 200);
    std::printf("counter us: %.1f (memcpy of the same %d KiB: %.1f us)\n", counter * 1e6, kSize * kSize * 4 / 1024,
                memcpy * 1e6);
    std::printf("counter/memcpy ratio: %.2f\n", counter / memcpy);
    std::printf("stamp ms: %.4f\n", stamp * 1e3);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    PrintPaintSummary();
    return 0;
}
