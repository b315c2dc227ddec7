// libFuzzer target: up to four prefab files that may include each other (and
// the shipped assets) must build or report errors, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFiles.h"
#include "platform/assets/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path root = [] {
        wt::Log::SetEcho(false);
        const std::filesystem::path folder = washtown::fuzz::ScratchFolder("prefab", WASHTOWN_FUZZ_GAME_ASSETS);
        wt::Assets::SetRoot(folder);
        return folder;
    }();
    const std::vector<std::string> pieces = washtown::fuzz::Pieces(data, size, 4);
    for (std::size_t i = 0; i < 4; ++i)
        washtown::fuzz::WriteFile(root / ("prefabs/F" + std::to_string(i) + ".json"), i < pieces.size() ? pieces[i] : "");
    wt::Assets::ClearCache();
    wt::World world;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        std::string error;
        auto prefab = wt::Assets::Load<wt::Prefab>("prefabs/F" + std::to_string(i) + ".json", error);
        if (prefab) wt::Instantiate(*prefab);
    }
    world.Step(1.0f / 60.0f);
    return 0;
}
