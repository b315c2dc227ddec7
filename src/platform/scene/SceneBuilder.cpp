/*
 * Turns a scene or prefab document into objects, components and event listeners in a world. The
 * work has two stages: first all objects are created, parented and placed, then components are
 * added, references resolved and listeners wired, so entries can refer to each other in any order.
 * A prefab inside a document gets a Builder of its own, whose two stages the outer Builder runs at
 * the matching moments. Objects are found by their document id through one map per Builder. Errors
 * are collected and the build goes on with what is left.
 */
#include "platform/scene/SceneBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/assets/AssetCodec.h"
#include "platform/assets/Assets.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Tags.h"
#include "platform/scene/ModelInstance.h"
#include "platform/scene/Prefab.h"

namespace wt {
namespace {

// Whole numbers are tested before numbers in general, because JSON integers count as numbers too:
// 3 becomes an int and 3.0 a float. A number too large for a float, such as 1e39, is refused, as
// are null, arrays and objects.
bool ReadValue(const nlohmann::json& json, Value& out) {
    if (json.is_boolean()) out = json.get<bool>();
    else if (json.is_number_integer()) {
        // Empty when the number does not fit 32 bits; it is then refused, not cut short.
        const std::optional<int> number = Int32Of(json);
        if (!number) return false;
        out = *number;
    } else if (json.is_number() && std::isfinite(json.get<float>())) out = json.get<float>();
    else if (json.is_string()) out = json.get<std::string>();
    else return false;
    return true;
}

// An object's path for error lines, its last levels only: the full path of
// every object of a deep chain would be quadratic in the depth.
std::string ShortPath(const GameObject& object) {
    constexpr std::size_t kLevels = 8;
    std::vector<const GameObject*> chain;
    const Transform* t = &object.transform();
    // Climbs from the object towards the root. If t is not null afterwards, ancestors were left
    // out and the path starts with ".../": an object ten levels deep shows its last eight names,
    // one exactly eight deep its full path.
    for (; t && chain.size() < kLevels; t = t->parent()) chain.push_back(&t->gameObject());
    std::string path = t ? ".../" : "";
    for (auto level = chain.rbegin(); level != chain.rend(); ++level)
        path += (level == chain.rbegin() ? "" : "/") + (*level)->name();
    return path;
}

// The pointer leads into the document's own JSON, so it holds only while the document lives
// unchanged.
const nlohmann::json* Member(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// An object entry with the keys the build passes branch on looked up once:
// a town has thousands of entries, and each lookup searches the entry's keys.
struct ObjectEntry {
    // The entry must have an integer "id", because the lookup on constant JSON does not check that
    // the key exists.
    explicit ObjectEntry(const nlohmann::json& entry)
        : json(entry),
          id(entry["id"].get<int>()),
          parent(Member(entry, "parent")),
          node(Member(entry, "node")),
          of(Member(entry, "of")),
          model(Member(entry, "model")),
          prefab(Member(entry, "prefab")),
          components(Member(entry, "components")) {}

    // An explicit null parent counts as none, the same as a missing key.
    bool hasParent() const { return parent && !parent->is_null(); }

    // Refers to the document and copies nothing, so the document has to outlive the entry.
    const nlohmann::json& json;
    int id;
    // Null when the entry lacks the key.
    const nlohmann::json* parent;
    const nlohmann::json* node;
    const nlohmann::json* of;
    const nlohmann::json* model;
    const nlohmann::json* prefab;
    const nlohmann::json* components;
};

// Writes an include chain for the error text: files a and b with a last give "a -> b -> a".
std::string Joined(const std::vector<std::string>& files, const std::string& last) {
    std::string text;
    for (const std::string& file : files) text += file + " -> ";
    return text + last;
}

// Builds one document. Ids are looked up in this Builder's own map, so an id in a prefab cannot
// clash with the same id in the scene around it.
class Builder {
public:
    // `includers` are the prefab files being built around this document, outermost first.
    Builder(World& world, const SceneDocument& document, int scene, Transform* parent,
            std::vector<std::string> includers)
        : world_(world), document_(document), scene_(scene), parent_(parent), includers_(std::move(includers)) {
        // The document's own file joins the chain, so a prefab that includes itself directly is
        // caught as well.
        includers_.push_back(document.file);
        context_.file = document.file;
        // The function keeps a pointer to this Builder, so a Builder must stay where it was
        // constructed; included ones are held through unique_ptr for that reason. It looks in
        // objects_ at the time of the call, when the map is full.
        context_.resolveObject = [this](int id) -> Object* {
            auto it = objects_.find(id);
            return it == objects_.end() ? nullptr : it->second;
        };
    }

    // Used for the outermost document only. An included Builder has its two stages called
    // separately by the Builder around it. The result is moved out, so this can run once.
    SceneBuildResult Build() {
        BuildObjects();
        FinishComponents();
        return std::move(result_);
    }

private:
    // The objects of the document, named, parented and placed; no components yet.
    void BuildObjects() {
        const nlohmann::json& objects = document_.objects();
        entries_.reserve(objects.size());
        objects_.reserve(objects.size());
        for (const auto& entry : objects) entries_.emplace_back(entry);
        // Entries that name a model's node wait for the next loop, because the model they belong
        // to may stand later in the file.
        for (const ObjectEntry& entry : entries_)
            if (!entry.node) CreateObject(entry);
        for (const ObjectEntry& entry : entries_)
            if (entry.node) FindModelPart(entry);
        // Parenting waits until all objects exist, so a child may be listed before its parent.
        for (const ObjectEntry& entry : entries_) PlaceObject(entry);
        // Comes last because these parts keep their place in the world, which is right only once
        // their models and new parents have been placed.
        for (const ObjectEntry& entry : entries_)
            if (entry.node && entry.of) MoveModelPart(entry);
    }

    // An included prefab's components attach at its entry's turn, so they
    // come in the document's order as if the prefab's objects stood there.
    void FinishComponents() {
        for (const ObjectEntry& entry : entries_) AddComponents(entry);
        // A field may refer to an object or component of a later entry, so references are resolved
        // after the last component is added.
        context_.ResolveReferences();
        // Listeners look for components on both ends, so they too must wait for all of them.
        for (const auto& listener : document_.listeners()) WireListener(listener);
        // Errors of included prefabs were added while their components were built, so they come
        // before this document's own.
        result_.errors.insert(result_.errors.end(), context_.errors.begin(), context_.errors.end());
    }

    // Sets where the context believes it is before reporting. The values stay set, so code that
    // calls the context directly must set its own path and field first.
    void Fail(const std::string& objectPath, const std::string& field, const std::string& message) {
        context_.objectPath = objectPath;
        context_.field = field;
        context_.Fail(message);
    }

    // A missing key leaves out as it was, so the value a caller puts in beforehand is the default.
    // A value that is present goes to the codec for its type, which reports through the context.
    template <class T>
    void ReadOptional(const nlohmann::json& entry, const char* key, T& out, const std::string& path) {
        const auto value = entry.find(key);
        if (value == entry.end()) return;
        context_.objectPath = path;
        context_.field = key;
        FieldCodec<T>::Read(*value, out, context_);
    }

    void CreateObject(const ObjectEntry& entry) {
        GameObject* object = nullptr;
        // The prefab key wins over the model key if an entry has both.
        if (entry.prefab) {
            object = InstantiatePrefab(entry);
        } else if (entry.model) {
            object = InstantiateModel(entry);
        } else {
            std::string name = "GameObject";
            // The object has no name yet, so an error here names it by id, as in "#12".
            ReadOptional(entry.json, "name", name, "#" + std::to_string(entry.id));
            object = &world_.CreateObject(std::move(name), parent_);
            if (!parent_) world_.MoveToScene(*object, scene_);
        }
        // A failed entry gets no place in objects_. The later passes look ids up there and skip
        // those they do not find.
        if (!object) return;
        // Runs after a prefab or model is built, so the entry's name, tag, layer and transform
        // override what the copy came with.
        ApplyObjectSettings(entry.json, *object);
        objects_[entry.id] = object;
    }

    // Creates the prefab's objects now and leaves its components to FinishInclude. The result is
    // the prefab's root, which then stands for this entry's id.
    GameObject* InstantiatePrefab(const ObjectEntry& entry) {
        const std::string where = "#" + std::to_string(entry.id);
        if (!entry.prefab->is_string()) {
            Fail(where, "prefab", "expected a prefab path");
            return nullptr;
        }
        const std::string path = entry.prefab->get<std::string>();
        // The chain holds only the files around this entry, so using one prefab twice side by side
        // is fine, while a includes b includes a is stopped before it recurses without end.
        if (std::find(includers_.begin(), includers_.end(), path) != includers_.end()) {
            Fail(where, "prefab", "prefab '" + path + "' includes itself (" + Joined(includers_, path) + ")");
            return nullptr;
        }
        std::string error;
        auto prefab = Assets::Load<Prefab>(path, error);
        if (!prefab) {
            Fail(where, "prefab", "missing asset '" + path + "': " + error);
            return nullptr;
        }
        // Kept under the entry's id until FinishInclude takes it up, since the second stage needs
        // the same Builder with its map of objects.
        auto& included = includes_[entry.id];
        included.prefab = prefab;
        included.builder = std::make_unique<Builder>(world_, prefab->document, scene_, parent_, includers_);
        included.builder->BuildObjects();
        const std::vector<GameObject*>& roots = included.builder->result_.roots;
        return roots.empty() ? nullptr : roots.front();
    }

    // Runs the second stage of the prefab included by this entry, and does nothing for other
    // entries. Prefabs nested inside it are finished by the same route, from its own
    // AddComponents.
    void FinishInclude(int id) {
        auto included = includes_.find(id);
        if (included == includes_.end()) return;
        included->second.builder->FinishComponents();
        // This refers to a list inside the included Builder, so the errors have to be copied
        // before the erase below destroys it.
        const std::vector<std::string>& errors = included->second.builder->result_.errors;
        result_.errors.insert(result_.errors.end(), errors.begin(), errors.end());
        includes_.erase(included);
    }

    // A path that does not load leaves the pointer null, and the entry then ends without an
    // object.
    GameObject* InstantiateModel(const ObjectEntry& entry) {
        std::shared_ptr<Model> model;
        ReadOptional(entry.json, "model", model, "#" + std::to_string(entry.id));
        return model ? &BuildModel(world_, model, scene_, parent_) : nullptr;
    }

    // {"parent": ID, "node": "Body/Bonnet"} names an object a model built
    // under that parent, so scene data can add components to a model's parts
    // or set the fields of those the model gave it. With "of": MODEL the node
    // is looked up under that model and moves under "parent", keeping its
    // place in the world (a mission may gather parts of several models).
    void FindModelPart(const ObjectEntry& entry) {
        const std::string where = "#" + std::to_string(entry.id);
        if (!entry.node->is_string()) return Fail(where, "node", "expected the name of a model's node");
        const std::string node = entry.node->get<std::string>();
        const char* modelKey = entry.of ? "of" : "parent";
        // With "of" the model and the new parent are different objects; without it "parent" names
        // the model itself, and the part stays where the model put it.
        const nlohmann::json* modelId = entry.of ? entry.of : entry.parent;
        if (!modelId || !modelId->is_number_integer())
            return Fail(where, "node", "a model's node '" + node + "' needs the model's object as \"parent\" or \"of\"");
        // Finds plain objects, prefabs and models from the first loop, and also parts named by
        // earlier node entries, so a part of a part has to come after it in the file.
        auto model = objects_.find(modelId->get<int>());
        if (model == objects_.end())
            return Fail(where, modelKey, "object " + std::to_string(modelId->get<int>()) +
                                             " was not built before this node of it");
        Transform* part = model->second->transform().Find(node);
        if (!part) return Fail(model->second->path(), "node", "no node '" + node + "' under this object");
        ApplyObjectSettings(entry.json, part->gameObject());
        // From here on the part answers to the entry's id, so components, references and listeners
        // can use it like any other object.
        objects_[entry.id] = &part->gameObject();
    }

    // A part without a parent key, or whose new parent was not built, stays under its model. The
    // true passed to SetParent keeps the world position, where PlaceObject passes false.
    void MoveModelPart(const ObjectEntry& entry) {
        auto part = objects_.find(entry.id);
        if (part == objects_.end() || !entry.hasParent()) return;
        auto parent = objects_.find(entry.parent->get<int>());
        if (parent != objects_.end()) part->second->transform().SetParent(&parent->second->transform(), true);
    }

    // Each setting starts from the object's present value, so a missing key keeps what a model or
    // prefab gave it. A bad tag or layer is reported and the old one stays.
    void ApplyObjectSettings(const nlohmann::json& entry, GameObject& object) {
        std::string name = object.name();
        ReadOptional(entry, "name", name, object.name());
        object.SetName(name);
        // Taken after the rename, so later errors show the name the document gives the object.
        const std::string path = object.name();
        std::string tag = object.tag();
        ReadOptional(entry, "tag", tag, path);
        // Only a changed tag is checked and set.
        if (tag != object.tag()) {
            if (IsKnownTag(tag)) object.SetTag(tag);
            else Fail(path, "tag", "unknown tag '" + tag + "'");
        }
        int layer = object.layer();
        ReadOptional(entry, "layer", layer, path);
        if (layer < 0 || layer > 31) Fail(path, "layer", "layers are 0 to 31");
        else object.SetLayer(layer);
        bool active = object.activeSelf();
        ReadOptional(entry, "active", active, path);
        object.SetActive(active);
        Transform& t = object.transform();
        ReadOptional(entry, "position", t.localPosition, path);
        ReadOptional(entry, "rotation", t.localRotation, path);
        ReadOptional(entry, "scale", t.localScale, path);
    }

    // Node entries are skipped, as their model has already parented them. An entry without a
    // parent becomes a root of the result, in file order.
    void PlaceObject(const ObjectEntry& entry) {
        auto object = objects_.find(entry.id);
        if (object == objects_.end() || entry.node) return;
        if (!entry.hasParent()) {
            result_.roots.push_back(object->second);
            return;
        }
        auto parent = objects_.find(entry.parent->get<int>());
        // Keeps the local transform, because positions in the file are relative to the parent: (1,
        // 0, 0) under an unrotated, unscaled parent at (5, 0, 0) ends up at (6, 0, 0).
        if (parent != objects_.end()) object->second->transform().SetParent(&parent->second->transform(), false);
    }

    void AddComponents(const ObjectEntry& entry) {
        // Has to come first: the prefab's own components must be on its root before the list below
        // is made, or entries would add second copies instead of setting fields.
        FinishInclude(entry.id);
        auto found = objects_.find(entry.id);
        if (found == objects_.end() || !entry.components) return;
        GameObject& object = *found->second;
        // A model's root or part, or a prefab's root, already carries what the model or prefab gave it;
        // entries of those types set their fields.
        std::vector<Component*> fromModel;
        // A plain object has nothing to take over, so each of its entries adds a new component.
        if (entry.node || entry.model || entry.prefab)
            for (const auto& component : object.components()) fromModel.push_back(component.get());
        for (const auto& component : *entry.components) AddComponent(object, component, fromModel);
    }

    // Hands out each existing component once. If a model's root has one component of a type and
    // the document lists two, the first entry sets the fields of the existing one and the second
    // adds another.
    static Component* TakeFromModel(std::vector<Component*>& fromModel, const TypeInfo& type) {
        for (auto it = fromModel.begin(); it != fromModel.end(); ++it)
            if (&(*it)->type() == &type) {
                Component* found = *it;
                // Only the list forgets the component; the object still owns it.
                fromModel.erase(it);
                return found;
            }
        return nullptr;
    }

    void AddComponent(GameObject& object, const nlohmann::json& entry, std::vector<Component*>& fromModel) {
        const std::string path = ShortPath(object);
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            Fail(path, "components", "each component needs a \"type\"");
            return;
        }
        const std::string typeName = entry["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Find(typeName);
        if (!type) {
            Fail(path, "components", "unknown component '" + typeName + "'");
            return;
        }
        // Prefers a component the object already has and adds a new one only when none of that
        // type is left.
        Component* component = TakeFromModel(fromModel, *type);
        if (!component) component = object.AddComponent(*type);
        if (!component) return;
        // An entry without "enabled" switches the component on, even one that a prefab had
        // switched off.
        bool enabled = true;
        ReadOptional(entry, "enabled", enabled, path);
        component->SetEnabled(enabled);
        if (!entry.contains("fields")) return;
        if (!entry["fields"].is_object()) {
            Fail(path, typeName, "\"fields\" must be an object");
            return;
        }
        // A bad field is reported and the rest are still read, so one run shows all the problems
        // of a component.
        for (const auto& [name, value] : entry["fields"].items()) {
            context_.objectPath = path;
            // Errors name the field together with its component, as in "MeshFilter.mesh".
            context_.field = typeName + "." + name;
            const FieldInfo* field = type->FindField(name);
            if (!field) context_.Fail("unknown field");
            else field->read(*component, value, context_);
        }
    }

    // Finds one end of a listener, by object id and component type name. If the object has several
    // components of that type, the first is used. A null result has already been reported, so
    // callers just stop.
    Component* FindComponent(const nlohmann::json& listener, const char* objectKey, const char* typeKey,
                             const std::string& where) {
        // Empty when the key is missing or its value is not a 32-bit integer; both give the same
        // error.
        const std::optional<int> id = listener.contains(objectKey) ? Int32Of(listener[objectKey]) : std::nullopt;
        if (!id || !listener.contains(typeKey) || !listener[typeKey].is_string()) {
            Fail(where, objectKey, std::string("needs \"") + objectKey + "\" (an object id) and \"" + typeKey + "\"");
            return nullptr;
        }
        auto object = objects_.find(*id);
        if (object == objects_.end()) {
            Fail(where, objectKey, "dangling reference: no object with id " + std::to_string(*id));
            return nullptr;
        }
        const std::string typeName = listener[typeKey].get<std::string>();
        for (const auto& component : object->second->components())
            if (component->type().name == typeName) return component.get();
        Fail(object->second->path(), typeKey, "no component '" + typeName + "' on this object");
        return nullptr;
    }

    void WireListener(const nlohmann::json& listener) {
        const std::string where = "listener";
        if (!listener.is_object()) {
            Fail(where, "listeners", "expected an object");
            return;
        }
        // Both ends are looked up before either is tested, so a listener broken at both ends gives
        // two errors at once.
        Component* source = FindComponent(listener, "source", "component", where);
        Component* target = FindComponent(listener, "target", "targetComponent", where);
        if (!source || !target) return;
        const std::string eventName = listener.value("event", "");
        const std::string methodName = listener.value("method", "");
        const EventInfo* event = source->type().FindEvent(eventName);
        const MethodInfo* method = target->type().FindMethod(methodName);
        if (!event) Fail(source->gameObject().path(), "event", "no event '" + eventName + "' on " + source->type().name);
        if (!method) Fail(target->gameObject().path(), "method", "no method '" + methodName + "' on " + target->type().name);
        if (!event || !method) return;
        Value constant;
        // A listener with an "argument" sends that fixed value on each call; without one the
        // method receives what the event passes.
        const bool hasConstant = listener.contains("argument");
        if (hasConstant && !ReadValue(listener["argument"], constant)) {
            Fail(target->gameObject().path(), "argument", "expected a bool, finite number or string");
            return;
        }
        // The listener outlives this Builder, so it captures copies and nothing of the Builder
        // itself. The target is held through a Ref, which gives null once the component is gone,
        // and the call is then skipped.
        event->get(*source).AddSceneListener(
            [target = Ref<Component>(target), method, constant, hasConstant](const Value& argument) {
                if (Component* receiver = target.get()) method->call(*receiver, hasConstant ? constant : argument);
            });
    }

    World& world_;
    // Held by reference and read in both stages, so the document must stay alive until the build
    // ends.
    const SceneDocument& document_;
    int scene_;
    Transform* parent_;
    std::vector<std::string> includers_;
    FieldContext context_;
    std::vector<ObjectEntry> entries_;  // in file order
    // Document id to built object; an id is missing here when its entry failed.
    std::unordered_map<int, GameObject*> objects_;
    SceneBuildResult result_;
    // Members are destroyed in reverse order, so the builder goes before the prefab whose document
    // it refers to.
    struct Include {
        std::shared_ptr<Prefab> prefab;  // keeps the document the builder reads
        std::unique_ptr<Builder> builder;
    };
    std::map<int, Include> includes_;
};

}  // namespace

// Holds the lifecycle back for the whole build, so no component starts among half-built objects,
// then resumes it, waking the new components only if wake is true. The empty list says that no
// prefab surrounds this document.
SceneBuildResult BuildScene(World& world, const SceneDocument& document, int scene, Transform* parent, bool wake) {
    world.SuspendLifecycle();
    SceneBuildResult result = Builder(world, document, scene, parent, {}).Build();
    world.ResumeLifecycle(wake);
    return result;
}

}  // namespace wt
