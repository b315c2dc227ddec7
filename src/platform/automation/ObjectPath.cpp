/*
 * Resolves a path by keeping every object that fits so far and narrowing that set one name at a
 * time, so siblings with equal names are all followed.
 */
#include "platform/automation/ObjectPath.h"

#include <algorithm>
#include <vector>

#include "platform/engine/World.h"

namespace wt {

GameObject* FindObjectAtPath(const World& world, std::string_view path) {
    std::vector<GameObject*> found;
    for (const Scene& scene : world.scenes())
        for (GameObject* root : world.RootObjects(scene.handle)) found.push_back(root);
    // For "A/B" the slash is at 1, then at 3, the size, and start becomes 4, which ends the loop.
    // The <= makes an empty last name count as a name to match.
    for (std::size_t start = 0; start <= path.size() && !found.empty();) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, slash - start);
        std::vector<GameObject*> next;
        for (GameObject* object : found) {
            if (object->destroyed() || object->name() != name) continue;
            if (slash == path.size()) {
                next.push_back(object);
                continue;
            }
            for (const Transform* child : object->transform().children()) next.push_back(&child->gameObject());
        }
        found = std::move(next);
        start = slash + 1;
    }
    for (GameObject* object : found)
        if (object->activeInHierarchy()) return object;
    return found.empty() ? nullptr : found.front();
}

}  // namespace wt
