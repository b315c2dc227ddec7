/*
 * Teaches the asset system to load prefabs and builds copies of them in the current world. A
 * prefab is parsed once on loading, and each Instantiate builds from that document.
 */
#include "platform/scene/Prefab.h"

#include "platform/assets/Assets.h"
#include "platform/engine/Log.h"
#include "platform/scene/SceneBuilder.h"

namespace wt {
namespace {

std::shared_ptr<void> LoadPrefab(const std::string& path, std::string& error) {
    std::string text;
    if (!Assets::ReadFile(path, text, error)) return nullptr;
    auto prefab = std::make_shared<Prefab>();
    if (!ParseSceneDocument(path, text, prefab->document, error)) return nullptr;
    int roots = 0;
    // A missing parent and a null parent both mark a root.
    for (const auto& object : prefab->document.objects())
        roots += (!object.contains("parent") || object["parent"].is_null()) ? 1 : 0;
    if (roots != 1) {
        error = path + ": a prefab has exactly one root object, this one has " + std::to_string(roots);
        return nullptr;
    }
    return prefab;
}

// The comma expression gives the call a value to initialise a constant with, so the loader is
// registered during static initialisation, before main.
[[maybe_unused]] const bool registered = (Assets::RegisterLoader(typeid(Prefab), LoadPrefab), true);

}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    World& world = World::Current();
    // A child has to live in its parent's scene, so the active scene counts only without a parent.
    const int scene = parent ? parent->gameObject().scene() : world.activeScene().handle;
    SceneBuildResult built = BuildScene(world, prefab.document, scene, parent);
    for (const std::string& error : built.errors) Log::Error(error);
    return built.roots.empty() ? nullptr : built.roots.front();
}

}  // namespace wt
