/*
 * Times three parts of driving: a physics step with six vehicles and a walking character, a route
 * query across a generated street grid, and building the navigation mesh of the sandbox scene.
 * Each benchmark prepares its world or mesh before the timed loop, so loading and settling stay
 * out of the figures. When a prefab, mesh, navigator or route is missing, the benchmark is marked
 * as failed instead of reporting a time for less work.
 */
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/assets/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/navigation/RoadNavMesh.h"
#include "platform/navigation/RoadNavigator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneManager.h"
#include "platform/thirdperson/ThirdPersonInputs.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/window/PlatformSystems.h"

namespace {

using Clock = std::chrono::steady_clock;

// Returns null when the prefab does not load, and leaves reporting to the caller; the error text
// is dropped.
wt::GameObject* Spawn(const std::string& prefab, const glm::vec3& at) {
    std::string error;
    auto loaded = wt::Assets::Load<wt::Prefab>(prefab, error);
    wt::GameObject* object = loaded ? wt::Instantiate(*loaded) : nullptr;
    if (object) object->transform().SetPosition(at);
    return object;
}

// Every catalog vehicle driving circles on open ground beside the walking
// character: one fixed step of the world, the wheels' rays and forces included.
void VehicleStepSixVehiclesAndTheCharacter(benchmark::State& state) {
    wt::Log::SetEcho(false);
    wt::World world;
    wt::GameObject& ground = world.CreateObject("Ground");
    // Half a metre down, the 1 m thick box has its top at y = 0, just below the 0.1 at which
    // vehicles and character start.
    ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<wt::BoxCollider>().SetSize({300.0f, 1.0f, 300.0f});
    for (int id = 1; id <= 6; ++id) {
        // Vehicles stand 14 m apart in a row centred on x = 0: id 1 at -35, id 6 at 35.
        wt::GameObject* vehicle = Spawn("prefabs/vehicles/Vehicle_" + std::to_string(id) + ".json",
                                        {static_cast<float>(id) * 14.0f - 49.0f, 0.1f, 0.0f});
        auto* controller = vehicle ? vehicle->GetComponent<wt::VehicleController>() : nullptr;
        if (!controller) {
            state.SkipWithError("a vehicle prefab did not load");
            return;
        }
        // The controls are set once here, so each vehicle holds the same throttle and steering
        // without a player's input.
        controller->readInputAxes = false;
        controller->throttleInput = 0.6f;
        controller->steerInput = 0.5f;
    }
    wt::GameObject* player = Spawn("prefabs/PlayerCharacter.json", {0.0f, 0.1f, -20.0f});
    auto* walker = player ? player->GetComponentInChildren<wt::ThirdPersonInputs>() : nullptr;
    if (!walker) {
        state.SkipWithError("the character did not load");
        return;
    }
    constexpr float kStep = 0.02f;  // one frame is one physics step
    // Two simulated seconds (100 x 0.02) let the bodies drop and settle before timing.
    for (int i = 0; i < 100; ++i) world.Step(kStep);
    // Their enter/exit sequence stopped the engines on the first frame.
    for (wt::GameObject* root : world.RootObjects(world.activeScene().handle))
        for (wt::VehicleController* car : root->GetComponentsInChildren<wt::VehicleController>()) {
            // This has to follow the settling steps: set before the first frame, the engines would
            // be stopped again.
            car->SetEngine(true);
            car->SetCanControl(true);
        }
    double seconds = 0.0;
    int frame = 0;
    for (auto _ : state) {
        // Full forward with a sideways sway that repeats about every 628 frames, so the character
        // keeps turning.
        walker->move = {std::sin(static_cast<float>(frame) * 0.01f), 1.0f};
        ++frame;
        const auto start = Clock::now();
        world.Step(kStep);
        // Only the step is summed, without the input change above; 0.9 s over 1500 iterations
        // prints as 0.600 ms.
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    std::printf("vehicle step: %.3f ms\n", seconds * 1000.0 / static_cast<double>(state.iterations()));
}
// A fixed count gives each run the same 30 simulated seconds, and spares the trial runs that would
// repeat the costly setup.
BENCHMARK(VehicleStepSixVehiclesAndTheCharacter)->Iterations(1500)->Unit(benchmark::kMicrosecond);

// A town of a square kilometre: streets 10 m wide every 100 m each way.
void AppendStreet(std::vector<glm::vec3>& vertices, std::vector<int>& triangles, glm::vec2 from, glm::vec2 to) {
    // Indices are relative to the corners already stored: the second street starts at 4 and adds
    // 4, 5, 6 and 4, 6, 7.
    const int first = static_cast<int>(vertices.size());
    // The corners go round the rectangle in order, so the two triangles share the diagonal from
    // `from` to `to`. The 2D y becomes the world's z.
    for (const glm::vec2 corner : {from, glm::vec2(from.x, to.y), to, glm::vec2(to.x, from.y)})
        vertices.push_back({corner.x, 0.0f, corner.y});
    for (const int i : {0, 1, 2, 0, 2, 3}) triangles.push_back(first + i);
}

void PathQueryAcrossATownOfOneSquareKilometre(benchmark::State& state) {
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;
    // Eleven lines each way make 22 streets, 88 vertices and 44 triangles. Crossing streets
    // overlap in 10 m squares but share no vertex indices, so Build must connect them itself.
    for (int line = 0; line <= 10; ++line) {
        const float at = static_cast<float>(line) * 100.0f;
        AppendStreet(vertices, triangles, {at - 5.0f, -5.0f}, {at + 5.0f, 1005.0f});
        AppendStreet(vertices, triangles, {-5.0f, at - 5.0f}, {1005.0f, at + 5.0f});
    }
    wt::RoadNavMesh mesh;
    if (!mesh.Build(vertices, triangles)) {
        state.SkipWithError("the town gave no navigation mesh");
        return;
    }
    std::size_t corners = 0;
    for (auto _ : state) {
        // The ends are the centres of two opposite corner crossings, so a route must cover the
        // full kilometre both ways.
        const std::vector<glm::vec3> route = mesh.FindRoute({0.0f, 0.0f, 0.0f}, {1000.0f, 0.0f, 1000.0f});
        corners = route.size();
        benchmark::DoNotOptimize(route.data());
    }
    // Checked after the loop, to keep the test out of the timed work.
    if (corners == 0) state.SkipWithError("no route across the town");
}
BENCHMARK(PathQueryAcrossATownOfOneSquareKilometre)->Unit(benchmark::kMicrosecond);

void NavigationMeshBuildOfTheDriveSandbox(benchmark::State& state) {
    wt::Log::SetEcho(false);
    wt::World world;
    wt::AddPlatformSystems(world, nullptr);
    wt::SceneManager::Of(world).LoadScene("DriveSandbox");
    wt::RoadNavigator* navigator = nullptr;
    // The first navigator found among the root objects is the one measured.
    for (wt::GameObject* root : world.RootObjects(world.activeScene().handle))
        if (!navigator) navigator = root->GetComponentInChildren<wt::RoadNavigator>();
    if (!navigator) {
        state.SkipWithError("the sandbox did not load");
        return;
    }
    for (auto _ : state)
        if (!navigator->BuildMesh()) state.SkipWithError("the sandbox has no roads");
}
BENCHMARK(NavigationMeshBuildOfTheDriveSandbox)->Unit(benchmark::kMillisecond);

}  // namespace
