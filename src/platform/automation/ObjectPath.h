#pragma once
#include <string_view>

namespace wt {

class GameObject;
class World;

// The object at a path of names from a scene root ("Canvas/Main Menu/Play")
// in any loaded scene. Where several objects fit, the first one active in the
// hierarchy wins, else the first; null when none does.
GameObject* FindObjectAtPath(const World& world, std::string_view path);

}  // namespace wt
