#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace wt {

// Checks of what a scene or prefab builds beyond its field types (a vehicle
// without wheels, a door trigger that reports to nobody), registered by the
// libraries and game code that know their components; check-assets runs them.
namespace DataChecks {

enum class Kind { Scene, Prefab };

struct Problem {
    const GameObject* object;
    std::string field;
    std::string message;
};

using Check = std::function<void(const std::vector<GameObject*>& roots, Kind kind, std::vector<Problem>& problems)>;

// For static initialisers: `[[maybe_unused]] static const bool registered = DataChecks::Register(...)`.
bool Register(Check check);

// Every registered check over what one file built, each problem as
// "file: object 'path', field 'name': message".
std::vector<std::string> Run(const std::string& file, const std::vector<GameObject*>& roots, Kind kind);

// Every component of type T at or below the roots, inactive ones included.
template <class T>
std::vector<T*> All(const std::vector<GameObject*>& roots) {
    std::vector<T*> found;
    for (const GameObject* root : roots)
        for (T* component : root->GetComponentsInChildren<T>(true)) found.push_back(component);
    return found;
}

}  // namespace DataChecks
}  // namespace wt
