// libFuzzer target: any bytes given to the scene loader must end in a scene
// or in error lines, never in a crash, a leak or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/assets/Assets.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    [[maybe_unused]] static const bool initialised = [] {
        wt::Log::SetEcho(false);
        wt::Assets::SetRoot(WASHTOWN_FUZZ_ASSETS);
        return true;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    wt::SceneDocument document;
    std::string error;
    if (!wt::ParseSceneDocument("fuzz.json", text, document, error)) return 0;
    wt::World world;
    wt::BuildScene(world, document, world.activeScene().handle);
    world.Step(1.0f / 60.0f);
    return 0;
}
