/*
 * Measures two costs of the physics code with Google Benchmark: advancing a crowd of moving
 * bodies, and casting rays into a static scene. Each benchmark builds its own world before the
 * timing loop, so object creation is not timed. Positions, velocities and ray directions all come
 * from the loop index, which gives every run the same scene. Box lays the solid and trigger boxes
 * of both scenes, while the mesh ground serves the ray test alone.
 */
#include <memory>

#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace {

// The world owns the object, so the returned reference must not outlive it. Returning the collider
// lets a caller chain a further setting, as the trigger volumes do.
wt::BoxCollider& Box(wt::World& world, const glm::vec3& position, const glm::vec3& size) {
    wt::GameObject& object = world.CreateObject("box");
    object.transform().SetPosition(position);
    auto& box = object.AddComponent<wt::BoxCollider>();
    box.SetSize(size);
    return box;
}

// A ground grid of 64 x 64 cells, 4 m each, with UVs as painting needs.
std::shared_ptr<wt::Mesh> Ground() {
    constexpr int cells = 64;
    constexpr float cell = 4.0f;
    auto mesh = std::make_shared<wt::Mesh>();
    // Both loops include the upper bound because 64 cells need 65 vertices a side, 4,225 in all.
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            // Subtracting half the cell count centres the grid on the origin: x = 0 gives -128 m
            // and x = 64 gives 128 m.
            mesh->positions.push_back({(static_cast<float>(x) - cells / 2.0f) * cell, 0.0f, (static_cast<float>(z) - cells / 2.0f) * cell});
            mesh->uvs.push_back({static_cast<float>(x) / cells, static_cast<float>(z) / cells});
        }
    for (std::uint32_t z = 0; z < cells; ++z)
        for (std::uint32_t x = 0; x < cells; ++x) {
            // A row holds cells + 1 vertices, so that is the stride. Cell x = 1, z = 0 has i = 1
            // and yields the triangles 1, 66, 2 and 2, 66, 67, both wound the same way.
            const std::uint32_t i = z * (cells + 1) + x;
            mesh->indices.insert(mesh->indices.end(), {i, i + cells + 1, i + 1, i + 1, i + cells + 1, i + cells + 2});
        }
    return mesh;
}

// 60 bodies rolling and bumping on a ground box among 20 trigger volumes.
void PhysicsStepSixtyBodiesTwentyTriggers(benchmark::State& state) {
    wt::Log::SetEcho(false);
    wt::World world;
    // Centred half a metre down and 1 m thick, so its top lies at y = 0.
    Box(world, {0.0f, -0.5f, 0.0f}, {100.0f, 1.0f, 100.0f});
    for (int i = 0; i < 20; ++i)
        Box(world, {static_cast<float>(i % 5) * 8.0f - 16.0f, 1.0f, static_cast<float>(i / 5) * 8.0f - 12.0f}, glm::vec3(4.0f))
            .SetTrigger(true);
    for (int i = 0; i < 60; ++i) {
        wt::GameObject& ball = world.CreateObject("ball");
        ball.transform().SetPosition({static_cast<float>(i % 10) * 4.0f - 18.0f, 0.5f, static_cast<float>(i / 10) * 4.0f - 10.0f});
        ball.AddComponent<wt::SphereCollider>();
        auto& body = ball.AddComponent<wt::Rigidbody>();
        // The remainders spread x over -1 to 1 and z over -2 to 2. Ball 0 starts at (-1, 0, -2),
        // while ball 7 gets zero and starts at rest.
        body.SetVelocity({static_cast<float>(i % 3) - 1.0f, 0.0f, static_cast<float>(i % 5) - 2.0f});
    }
    wt::PhysicsWorld& physics = *world.GetSystem<wt::PhysicsWorld>();
    // Only the physics step is timed, not a whole world step. The bodies are not put back between
    // iterations, so each step continues from the last.
    for (auto _ : state) physics.FixedStep(0.02f);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PhysicsStepSixtyBodiesTwentyTriggers)->Unit(benchmark::kMicrosecond);

// 1,000 rays from head height in every direction across a town of 400 houses on a ground mesh.
void ThousandRaycastsInATown(benchmark::State& state) {
    wt::Log::SetEcho(false);
    wt::World world;
    world.CreateObject("ground").AddComponent<wt::MeshCollider>().SetSharedMesh(Ground());
    for (int i = 0; i < 400; ++i)
        Box(world, {static_cast<float>(i % 20) * 12.0f - 114.0f, 3.0f, static_cast<float>(i / 20) * 12.0f - 114.0f},
            {6.0f, 6.0f, 6.0f});
    std::vector<std::pair<glm::vec3, glm::vec3>> rays;
    for (int i = 0; i < 1000; ++i) {
        const float yaw = static_cast<float>(i) * 2.399963f;  // golden angle: spread evenly
        // Pitch runs from -0.05 to about -0.39 radians, so every ray slopes down. From 1.7 m up,
        // the flattest reaches ground level after about 34 m and the steepest after about 4 m,
        // unless a house is nearer.
        const float pitch = -0.05f - 0.4f * static_cast<float>(i % 7) / 7.0f;
        rays.push_back({{static_cast<float>(i % 31) * 6.0f - 90.0f, 1.7f, static_cast<float>(i % 29) * 6.0f - 84.0f},
                        {std::cos(yaw) * std::cos(pitch), std::sin(pitch), std::sin(yaw) * std::cos(pitch)}});
    }
    int hits = 0;
    for (auto _ : state) {
        for (const auto& [origin, direction] : rays) {
            wt::RaycastHit hit;
            hits += wt::Physics::Raycast(origin, direction, hit) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    // The factor must match the number of rays, so that the reported rate is rays a second.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(ThousandRaycastsInATown)->Unit(benchmark::kMicrosecond);

}  // namespace
