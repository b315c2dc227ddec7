/*
 * Keeps a list of scenes in registration order, filled by static initialisers and searched by
 * name.
 */
#include "app/CodeScenes.h"

namespace washtown {
namespace {
std::vector<CodeScene>& Registry() {
    // Built on first use, so a registration from another file's static initialiser finds the
    // vector ready whatever the initialisation order.
    static std::vector<CodeScene> scenes;
    return scenes;
}
}  // namespace

bool RegisterCodeScene(const CodeScene& scene) {
    Registry().push_back(scene);
    return true;
}

const CodeScene* FindCodeScene(const std::string& name) {
    // The first of two equal names wins. The pointer aims into the vector, so a later registration
    // can invalidate it.
    for (const CodeScene& scene : Registry())
        if (name == scene.name) return &scene;
    return nullptr;
}

std::vector<std::string> CodeSceneNames() {
    std::vector<std::string> names;
    for (const CodeScene& scene : Registry()) names.emplace_back(scene.name);
    return names;
}

}  // namespace washtown
