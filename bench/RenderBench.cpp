// CPU cost of gathering and submitting a frame of 2,000 drawn objects, next
// to an empty frame, on the OpenGL ES backend (offscreen EGL or a display).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/GlRenderBackend.h"
#include "platform/window/PlatformSystems.h"
#include "platform/window/Window.h"

namespace {

// A unit square in the xy plane with its corner, not its centre, at the origin. The two triangles
// share the diagonal from vertex 0 to vertex 2, and the normals need one entry for each of the
// four positions.
std::shared_ptr<wt::Mesh> Quad() {
    auto mesh = std::make_shared<wt::Mesh>();
    mesh->positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    mesh->normals.assign(4, {0, 0, -1});
    mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

// The world owns the renderer; the pointer only gives access to its statistics. The renderer is
// built with a reference to this world, so the scene lives on the heap, where its address stays
// put when the owning pointer moves.
struct BenchScene {
    wt::World world;
    wt::Renderer* renderer = nullptr;
};

// A world drawing `objects` quads in four materials through the GL backend.
std::unique_ptr<BenchScene> MakeScene(wt::Window& window, int objects) {
    auto scene = std::make_unique<BenchScene>();
    wt::World& world = scene->world;
    scene->renderer = &world.AddSystem(std::make_unique<wt::Renderer>(world, wt::GlRenderBackend::Create(window)));
    world.CreateObject("Camera").AddComponent<wt::Camera>().transform().SetPosition({0, 5, -40});
    world.CreateObject("Sun").AddComponent<wt::Light>().transform().SetEulerAngles({50, 30, 0});
    auto mesh = Quad();
    std::shared_ptr<wt::Material> materials[4];
    for (auto& m : materials) m = std::make_shared<wt::Material>();
    for (int i = 0; i < objects; ++i) {
        wt::GameObject& object = world.CreateObject("Object");
        // Fifty objects a row, one unit apart: object 75 lands at x = 0, z = 1, and 2,000 objects
        // fill 40 rows.
        object.transform().SetPosition({static_cast<float>(i % 50) - 25.0f, 0.0f, static_cast<float>(i / 50)});
        object.AddComponent<wt::MeshFilter>().mesh = mesh;
        // Neighbours take different materials while every fourth object shares one, so the draw
        // order by creation changes material at each object.
        object.AddComponent<wt::MeshRenderer>().SetMaterial(materials[i % 4]);
    }
    world.Step(1.0f / 60.0f);  // uploads happen once, outside the measurement
    return scene;
}

// Mean wall time of a whole world step, not of rendering alone. There is no glFinish here, so GPU
// work still pending when the last step returns is not waited for. The frame count must be above
// zero.
double SecondsPerFrame(BenchScene& scene, int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) scene.world.Step(1.0f / 60.0f);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

void BM_Frame2000ObjectsAgainstEmpty(benchmark::State& state) {
    // The offscreen choice has to be made before the window is opened.
    if (!wt::HasDisplay()) wt::UseOffscreenVideo();
    std::unique_ptr<wt::Window> window = wt::Window::Open({320, 180, false, false, "bench"});
    if (!window) {
        state.SkipWithError("skipped: no GL window here (no display, no offscreen EGL)");
        return;
    }
    double empty = 0.0;
    {
        // The inner scope destroys the empty scene before the full one is built on the same
        // window. Its 200-frame mean is the yardstick for the ratio below.
        auto scene = MakeScene(*window, 0);
        empty = SecondsPerFrame(*scene, 200);
    }
    auto scene = MakeScene(*window, 2000);
    double full = 0.0;
    int rounds = 0;
    for (auto _ : state) {
        // One frame an iteration, summed by hand because the ratio needs the figure inside this
        // function.
        full += SecondsPerFrame(*scene, 1);
        ++rounds;
    }
    // The divisions run left to right: 3 s over 1,000 rounds is 3 ms a frame, and against an empty
    // frame of 0.5 ms the ratio is 6.
    state.counters["ratio to empty frame"] = full / rounds / empty;
    state.counters["draw calls"] = scene->renderer->stats().drawCalls;
    state.counters["set-pass calls"] = scene->renderer->stats().setPassCalls;
    // The library may call this function several times while it settles on an iteration count, so
    // this line can appear more than once.
    std::printf("frame of 2000 objects: %.1f x an empty frame (%.3f ms vs %.3f ms)\n", full / rounds / empty,
                full / rounds * 1e3, empty * 1e3);
}

BENCHMARK(BM_Frame2000ObjectsAgainstEmpty)->Unit(benchmark::kMillisecond);

}  // namespace
