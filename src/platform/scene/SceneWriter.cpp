/*
 * Writes the live objects of a scene back out as JSON in the layout the scene parser reads. Each
 * root's tree is walked depth first, and each object visited becomes one flat entry that refers to
 * its parent by id. One id counter runs through all roots, which keeps ids unique across the whole
 * scene.
 */
#include "platform/scene/SceneWriter.h"

#include <utility>
#include <vector>

#include "platform/engine/MathCodecs.h"

namespace wt {
namespace {

nlohmann::json Entry(GameObject& object, int id, int parentId) {
    nlohmann::json entry{{"id", id},
                         {"name", object.name()},
                         {"tag", object.tag()},
                         {"layer", object.layer()},
                         {"active", object.activeSelf()},
                         {"position", FieldCodec<glm::vec3>::Write(object.transform().localPosition)},
                         {"rotation", FieldCodec<glm::quat>::Write(object.transform().localRotation)},
                         {"scale", FieldCodec<glm::vec3>::Write(object.transform().localScale)}};
    // Roots leave the key out, because the parser rejects a parent of 0.
    if (parentId != 0) entry["parent"] = parentId;
    nlohmann::json components = nlohmann::json::array();
    for (const auto& component : object.components()) {
        if (component->destroyed()) continue;
        // Starts as an object so that a component without fields gives {} and not null.
        nlohmann::json fields = nlohmann::json::object();
        for (const FieldInfo& field : component->type().fields) fields[field.name] = field.write(*component);
        components.push_back({{"type", component->type().name}, {"enabled", component->enabled()}, {"fields", fields}});
    }
    entry["components"] = std::move(components);
    return entry;
}

// Parents before children, numbered in that order; a loop, so any depth fits the stack.
void DumpTree(GameObject& root, int& nextId, nlohmann::json& out) {
    std::vector<std::pair<GameObject*, int>> pending{{&root, 0}};  // object, parent's id
    while (!pending.empty()) {
        // Copied by value, since pop_back destroys the element.
        const auto [object, parentId] = pending.back();
        pending.pop_back();
        const int id = nextId++;
        out.push_back(Entry(*object, id, parentId));
        const std::vector<Transform*>& children = object->transform().children();
        // Pushed in reverse so the first child is popped first. For A with children B and C, and D
        // under B, the ids are A 1, B 2, D 3, C 4. Skipping a destroyed child skips its whole
        // subtree.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if (!(*child)->gameObject().destroyed()) pending.emplace_back(&(*child)->gameObject(), id);
    }
}

}  // namespace

nlohmann::json DumpScene(World& world, int scene) {
    nlohmann::json objects = nlohmann::json::array();
    int nextId = 1;
    for (GameObject* root : world.RootObjects(scene)) DumpTree(*root, nextId, objects);
    return nlohmann::json{{"objects", objects}};
}

}  // namespace wt
