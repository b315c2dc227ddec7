// Mesh-painting kernels beside a memcpy of the same bytes, measured in the
// same run, and the cost of one spray stamp as the paint texture grows.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>
#include <emmintrin.h>

#include "Summary.h"
#include "platform/assets/MeshFactory.h"
#include "platform/engine/Engine.h"
#include "platform/paint/ChangeCounter.h"
#include "platform/paint/MaterialCloner.h"
#include "platform/paint/PaintSphere.h"
#include "platform/paint/Paintable.h"
#include "platform/render/MeshRenderer.h"

namespace {

constexpr int kCountedSize = 512;
constexpr int kStampSizes[] = {256, 512, 1024, 2048};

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

// A 1 m plane with a `size` x `size` paint texture, half painted, and a
// spray-sized sphere: it covers about 3% of the plane, as the sandbox's brush
// does of the car body.
struct Scene {
    wt::World world;
    wt::Paintable* paintable = nullptr;
    wt::ChangeCounter* counter = nullptr;
    wt::PaintSphere* sphere = nullptr;
    glm::quat down = glm::quatLookAtLH(glm::vec3(0, -1, 0), glm::vec3(0, 0, 1));

    explicit Scene(int size) {
        wt::Log::SetEcho(false);
        wt::GameObject& surface = world.CreateObject("surface");
        surface.AddComponent<wt::MeshFilter>().mesh = std::make_shared<wt::Mesh>(wt::MeshFactory::Plane(1.0f, 1.0f));
        auto material = std::make_shared<wt::Material>();
        auto mud = Solid(size, 90, 60, 30);
        material->SetTexture("_TextureSample1", mud);
        surface.AddComponent<wt::MeshRenderer>().materials = {material};
        surface.AddComponent<wt::MaterialCloner>();
        paintable = &surface.AddComponent<wt::Paintable>();
        counter = &surface.AddComponent<wt::ChangeCounter>();
        counter->referenceTexture = mud;
        sphere = &world.CreateObject("sphere").AddComponent<wt::PaintSphere>();
        sphere->radius = 0.1f;
        sphere->texture = Solid(size, 230, 230, 240);
        for (float x = -0.5f; x <= 0.0f; x += 0.1f)
            for (float z = -0.5f; z <= 0.5f; z += 0.1f) sphere->PaintOn(*paintable, {x, 0.0f, z}, down);
    }

    // Counting every row, as after a new reference or a reseeded texture.
    void FullCount() {
        paintable->paintTexture()->MarkChanged();
        counter->Recount();
    }
    // A yardstick for a full count: the paint and reference texels read once
    // and compared for equality alone.
    std::uint64_t ReadBoth() const {
        const auto& paint = paintable->paintTexture()->texels;
        const auto& reference = counter->referenceTexture->texels;
        __m128i unequal = _mm_setzero_si128();
        for (std::size_t i = 0; i + 16 <= paint.size(); i += 16) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(paint.data() + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(reference.data() + i));
            unequal = _mm_or_si128(unequal, _mm_xor_si128(a, b));
        }
        return static_cast<std::uint64_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(unequal, _mm_setzero_si128())));
    }
    // Stamps far apart: each finds little of its texels in the cache.
    void Stamp(int i) { sphere->PaintOn(*paintable, Scattered(i), down); }
    // Stamps as a held spray lays them, each 2 cm on from the last, in passes
    // 10 cm apart across the plane.
    void StrokeStamp(int i) {
        constexpr int kPerPass = 31;
        const int pass = (i / kPerPass) % 7;
        const int along = pass % 2 == 0 ? i % kPerPass : kPerPass - 1 - i % kPerPass;
        sphere->PaintOn(*paintable, {-0.3f + 0.02f * static_cast<float>(along), 0.0f, -0.3f + 0.1f * static_cast<float>(pass)}, down);
    }
    static glm::vec3 Scattered(int i) {
        return {-0.3f + 0.6f * static_cast<float>(i % 7) / 6.0f, 0.0f, -0.3f + 0.6f * static_cast<float>(i % 5) / 4.0f};
    }

    // Yardsticks for a stamp at Scattered(i): the positions (when asked),
    // source and paint texels of the whole disc read once and its paint texels
    // written once, with no shading. Without positions it is what any stamp
    // into this texture must move; with them, a stamp that skips texels its
    // brush misses can beat it.
    void TouchDisc(int i, std::vector<std::uint8_t>& scratch, bool withPositions) {
        const wt::TexelMap& map = *paintable->texelMap();
        wt::Texture& paint = *paintable->paintTexture();
        const int size = map.width;
        const glm::vec3 centre = Scattered(i);
        const int cx = static_cast<int>((centre.x + 0.5f) * static_cast<float>(size));
        const int cy = static_cast<int>((centre.z + 0.5f) * static_cast<float>(size));
        const int radius = static_cast<int>(0.1f * static_cast<float>(size));
        for (int dy = -radius; dy < radius; ++dy) {
            const int half = static_cast<int>(std::sqrt(static_cast<float>(radius * radius - dy * dy)));
            const int row = cy + dy, x0 = std::max(cx - half, 0), x1 = std::min(cx + half, size);
            if (row < 0 || row >= size || x1 <= x0) continue;
            const std::size_t start = map.Index(x0, row), count = static_cast<std::size_t>(x1 - x0);
            if (withPositions) {
                std::memcpy(scratch.data(), map.x.data() + start, count * 4);
                std::memcpy(scratch.data(), map.y.data() + start, count * 4);
                std::memcpy(scratch.data(), map.z.data() + start, count * 4);
            }
            std::memcpy(scratch.data(), sphere->texture->Row(row) + static_cast<std::size_t>(x0) * 4, count * 4);
            std::memcpy(paint.Row(row) + static_cast<std::size_t>(x0) * 4, scratch.data(), count * 4);
        }
        benchmark::ClobberMemory();
    }
};

struct Copy {
    std::vector<std::uint8_t> from = std::vector<std::uint8_t>(std::size_t{kCountedSize} * kCountedSize * 4, 7);
    std::vector<std::uint8_t> to = std::vector<std::uint8_t>(std::size_t{kCountedSize} * kCountedSize * 4);
    void Run() {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
};

void ChangeCounterFullCount512(benchmark::State& state) {
    Scene scene(kCountedSize);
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

void PaintSphereStamp(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    int i = 0;
    for (auto _ : state) scene.Stamp(i++);
}
BENCHMARK(PaintSphereStamp)->Arg(512)->Arg(2048)->Unit(benchmark::kMicrosecond);

void CounterBesideMemcpy() {
    Scene scene(kCountedSize);
    Copy copy;
    // Alternating batches, so a busy machine slows both alike.
    std::vector<double> ratios, readRatios, counts, copies, reads;
    for (int round = 0; round < 7; ++round) {
        counts.push_back(bench::MedianSeconds([&](int) { scene.FullCount(); }, 50, 3));
        copies.push_back(bench::MedianSeconds([&](int) { copy.Run(); }, 50, 3));
        reads.push_back(bench::MedianSeconds([&](int) { benchmark::DoNotOptimize(scene.ReadBoth()); }, 50, 3));
        ratios.push_back(counts.back() / copies.back());
        readRatios.push_back(reads.back() / copies.back());
    }
    const auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    std::printf("counter us: %.1f (memcpy of the same %d KiB: %.1f us)\n", median(counts) * 1e6,
                kCountedSize * kCountedSize * 4 / 1024, median(copies) * 1e6);
    std::printf("counter/memcpy ratio: %.2f (goal <= 1.2); reading the paint and reference alone: %.1f us, %.2f x memcpy\n",
                median(ratios), median(reads) * 1e6, median(readRatios));
}
WT_BENCH_SUMMARY(CounterBesideMemcpy);

void StampPerTextureSize() {
    for (const int size : kStampSizes) {
        Scene scene(size);
        std::vector<std::uint8_t> scratch(static_cast<std::size_t>(size) * 4);
        const double stamp = bench::MedianSeconds([&](int i) { scene.Stamp(i); }, 100);
        const double disc = bench::MedianSeconds([&](int i) { scene.TouchDisc(i, scratch, true); }, 100);
        const double texels = bench::MedianSeconds([&](int i) { scene.TouchDisc(i, scratch, false); }, 100);
        const double stroke = bench::MedianSeconds([&](int i) { scene.StrokeStamp(i); }, 100);
        const double covered = 3.14159 * 0.1 * 0.1 * size * size;  // texels under the brush's disc
        std::printf("stamp us at %d^2: %.1f (%.2f ns per covered texel; moving the disc's bytes alone: %.1f us, "
                    "its source and paint texels alone: %.1f us), along a stroke: %.1f\n",
                    size, stamp * 1e6, stamp * 1e9 / covered, disc * 1e6, texels * 1e6, stroke * 1e6);
    }
    std::printf("stamp goal: <= 200 us at 2048^2\n");
}
WT_BENCH_SUMMARY(StampPerTextureSize);

}  // namespace
