#pragma once
#include <string>
#include <vector>

namespace wt {
class World;
}

namespace washtown {

// Scenes built in C++ rather than loaded from data; each registers itself
// from its own file with WASHTOWN_CODE_SCENE.
struct CodeScene {
    const char* name;
    void (*build)(wt::World& world);
};

bool RegisterCodeScene(const CodeScene& scene);
const CodeScene* FindCodeScene(const std::string& name);
std::vector<std::string> CodeSceneNames();

}  // namespace washtown

#define WASHTOWN_CODE_SCENE(id, ...) \
    [[maybe_unused]] static const bool washtownCodeScene##id = ::washtown::RegisterCodeScene(::washtown::CodeScene{__VA_ARGS__})
