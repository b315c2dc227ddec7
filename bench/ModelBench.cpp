// Models: loading every model a town shows, and posing and skinning its figures.
#include <benchmark/benchmark.h>

#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Model.h"
#include "platform/engine/Engine.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/ModelInstance.h"

namespace {

// Every shipped model, read and parsed from disk as a town's first load does. Target: 100 ms.
void LoadEveryModelOfATown(benchmark::State& state) {
    wt::Log::SetEcho(false);
    const std::vector<std::string> files = wt::Assets::List("models", ".glb");
    for (auto _ : state) {
        wt::Assets::ClearCache();
        for (const std::string& file : files) {
            std::string error;
            benchmark::DoNotOptimize(wt::Assets::Load<wt::Model>(file, error));
        }
    }
    state.counters["models"] = static_cast<double>(files.size());
}
BENCHMARK(LoadEveryModelOfATown)->Unit(benchmark::kMillisecond);

// Twenty walking figures: clip sampling and cross-fades, then the joint
// matrices the renderer hands the GPU. Target: 0.3 ms a frame.
void PoseAndSkinTwentyFigures(benchmark::State& state) {
    wt::Log::SetEcho(false);
    wt::World world;
    std::string error;
    const auto model = wt::Assets::Load<wt::Model>("models/PersonCasual.glb", error);
    if (!model) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<wt::ClipPlayer*> players;
    std::vector<wt::SkinnedMeshRenderer*> skins;
    for (int i = 0; i < 20; ++i) {
        wt::GameObject& figure = wt::BuildModel(world, model, world.activeScene().handle, nullptr);
        figure.GetComponent<wt::Animator>()->SetBool("Walking", i % 2 == 0);
        players.push_back(figure.GetComponent<wt::ClipPlayer>());
        skins.push_back(figure.GetComponentInChildren<wt::SkinnedMeshRenderer>());
    }
    std::vector<glm::mat4> joints;
    int frame = 0;
    for (auto _ : state) {
        // Every second the walkers stop and the others start, so cross-fades are part of the cost.
        if (++frame % 60 == 0)
            for (wt::ClipPlayer* player : players) {
                auto* animator = player->GetComponent<wt::Animator>();
                animator->SetBool("Walking", !animator->GetBool("Walking"));
            }
        for (wt::ClipPlayer* player : players) player->Advance(1.0f / 60.0f);
        for (const wt::SkinnedMeshRenderer* skin : skins) {
            skin->JointMatrices(joints);
            benchmark::DoNotOptimize(joints.data());
        }
    }
}
BENCHMARK(PoseAndSkinTwentyFigures)->Unit(benchmark::kMicrosecond);

}  // namespace
