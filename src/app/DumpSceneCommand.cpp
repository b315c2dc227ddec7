// `washtown dump-scene NAME [--assets DIR]`: prints a scene as loaded, every field included.
#include <cstdio>

#include "app/Subcommand.h"
#include "platform/assets/Assets.h"
#include "platform/engine/Log.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneWriter.h"

namespace washtown {
namespace {

int DumpSceneCommand(const std::vector<std::string>& arguments) {
    std::string scene;
    bool understood = true;
    for (std::size_t i = 0; i < arguments.size() && understood; ++i) {
        // A second name, an unknown flag or an --assets without a directory clears understood,
        // which ends the loop and leads to the usage text: "Gallery Showroom" is refused.
        if (arguments[i] == "--assets" && i + 1 < arguments.size()) wt::Assets::SetRoot(arguments[++i]);
        else if (scene.empty() && arguments[i].rfind("--", 0) != 0) scene = arguments[i];
        else understood = false;
    }
    if (scene.empty() || !understood) {
        std::fprintf(stderr, "usage: washtown dump-scene NAME [--assets DIR]\n");
        return 2;
    }
    std::string text;
    std::string error;
    wt::SceneDocument document;
    // The path is worked out after all the flags are read, so --assets may come before or after
    // the name.
    const std::string path = wt::SceneManager::ScenePath(scene);
    // Parsing runs only if the read succeeded, so error holds the reason of whichever step failed.
    if (!wt::Assets::ReadFile(path, text, error) || !wt::ParseSceneDocument(path, text, document, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    wt::Log::SetEcho(false);
    wt::World world;
    const wt::SceneBuildResult built = wt::BuildScene(world, document, world.activeScene().handle, nullptr, false);
    // Build problems do not stop the dump: whatever was built is still printed on standard output,
    // the problems go to standard error and the exit code is 1.
    for (const std::string& problem : built.errors) std::fprintf(stderr, "%s\n", problem.c_str());
    std::printf("%s\n", wt::DumpScene(world, world.activeScene().handle).dump(2).c_str());
    return built.errors.empty() ? 0 : 1;
}

}  // namespace
}  // namespace washtown

WASHTOWN_SUBCOMMAND(DumpScene, "dump-scene", "dump-scene NAME [--assets DIR]   print a scene with every field",
                    washtown::DumpSceneCommand);
