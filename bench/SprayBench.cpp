/*
 * Times one call of the shower's wash against a painted surface, without the rest of a game frame.
 * The setup builds a row of crates, a car with material, mesh, paint and wash components, a paint
 * tool and a nozzle, then steps the world once before timing starts. Nozzle and car stay still, so
 * every iteration repeats the same shot.
 */
#include <memory>

#include <benchmark/benchmark.h>

#include "platform/assets/MeshFactory.h"
#include "platform/engine/Engine.h"
#include "platform/paint/MaterialCloner.h"
#include "platform/paint/PaintSphere.h"
#include "platform/paint/Paintable.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "washing/Shower.h"
#include "washing/Washable.h"

namespace {

// Every texel element gets the same value, whichever channel it belongs to.
std::shared_ptr<wt::Texture> Solid(int size, std::uint8_t grey) {
    auto texture = std::make_shared<wt::Texture>(size, size);
    std::fill(texture->texels.begin(), texture->texels.end(), grey);
    return texture;
}

// One washing frame: the nozzle's ray through a yard of 40 colliders onto a
// car-sized surface with a 512 texture, and the stamp the spray lays there.
void SprayStepRaycastAndPaint(benchmark::State& state) {
    wt::Log::SetEcho(false);
    wt::World world;
    for (int i = 0; i < 40; ++i) {
        wt::GameObject& crate = world.CreateObject("crate");
        // Eight columns and five rows, with centres at z = 8 to 20. The car at z = 4 stands
        // between them and the nozzle at z = 0.
        crate.transform().SetPosition({static_cast<float>(i % 8) * 3.0f - 12.0f, 0.5f, static_cast<float>(i / 8) * 3.0f + 8.0f});
        crate.AddComponent<wt::BoxCollider>();
    }
    wt::GameObject& car = world.CreateObject("car");
    car.transform().SetPosition({0.0f, 1.0f, 4.0f});
    car.transform().localScale = {2.0f, 1.5f, 1.0f};
    car.AddComponent<wt::MeshFilter>().mesh = std::make_shared<wt::Mesh>(wt::MeshFactory::Box(glm::vec3(1.0f)));
    auto material = std::make_shared<wt::Material>();
    // One texture object serves as both the material's starting texture and the washable's
    // full-mud reference.
    const auto mud = Solid(512, 60);
    material->SetTexture("_TextureSample1", mud);
    car.AddComponent<wt::MeshRenderer>().materials = {material};
    car.AddComponent<wt::MaterialCloner>();
    car.AddComponent<wt::Paintable>();
    car.AddComponent<wt::BoxCollider>();
    auto& tool = world.CreateObject("clean").AddComponent<wt::PaintSphere>();
    tool.radius = 0.3f;
    tool.texture = Solid(64, 230);
    auto& surface = car.AddComponent<washtown::Washable>();
    surface.cleaned = &tool;
    surface.fullMudTexture = mud;
    // The paint tool and the mud texture are assigned before this call, so that initialisation
    // finds them set.
    surface.Init();
    wt::GameObject& nozzle = world.CreateObject("nozzle");
    nozzle.transform().SetPosition({0.0f, 1.0f, 0.0f});
    auto& shower = nozzle.AddComponent<washtown::Shower>();
    shower.shootPoint = &nozzle;
    // Work the components leave to their first step happens here, outside the measurement.
    world.Step(1.0f / 60.0f);
    for (auto _ : state) benchmark::DoNotOptimize(shower.Wash());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SprayStepRaycastAndPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
