#include "platform/scene/SceneWriter.h"

#include <map>

#include "platform/engine/MathCodecs.h"
#include "platform/engine/Reflection.h"

namespace wt {
namespace {

void DumpObject(GameObject& object, int parentId, int& nextId, nlohmann::json& out) {
    const int id = nextId++;
    nlohmann::json entry{{"id", id},
                         {"name", object.name()},
                         {"tag", object.tag()},
                         {"layer", object.layer()},
                         {"active", object.activeSelf()},
                         {"position", FieldCodec<glm::vec3>::Write(object.transform().localPosition)},
                         {"rotation", FieldCodec<glm::quat>::Write(object.transform().localRotation)},
                         {"scale", FieldCodec<glm::vec3>::Write(object.transform().localScale)}};
    if (parentId != 0) entry["parent"] = parentId;
    nlohmann::json components = nlohmann::json::array();
    for (const auto& component : object.components()) {
        if (component->destroyed()) continue;
        nlohmann::json fields = nlohmann::json::object();
        for (const FieldInfo& field : component->type().fields) fields[field.name] = field.write(*component);
        components.push_back({{"type", component->type().name}, {"enabled", component->enabled()}, {"fields", fields}});
    }
    entry["components"] = std::move(components);
    out.push_back(std::move(entry));
    for (Transform* child : object.transform().children())
        if (!child->gameObject().destroyed()) DumpObject(child->gameObject(), id, nextId, out);
}

}  // namespace

nlohmann::json DumpScene(World& world, int scene) {
    nlohmann::json objects = nlohmann::json::array();
    int nextId = 1;
    for (GameObject* root : world.RootObjects(scene)) DumpObject(*root, 0, nextId, objects);
    return nlohmann::json{{"objects", objects}};
}

}  // namespace wt
