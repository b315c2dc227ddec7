#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/Value.h"

namespace wt {

class World;

// A node of the scene tree: name, tag, layer, active flag, transform and the
// components attached to it. Created and destroyed through the World.
class GameObject final : public Object {
public:
    GameObject(World& world, std::string name, int scene);

    // A new object in the current world's active scene (or under `parent`).
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    // The first active object with this name in any loaded scene.
    static GameObject* Find(std::string_view name);

    World& world() const { return world_; }
    int scene() const { return scene_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    // Refuses (with an error line) a tag outside the game's tag list.
    void SetTag(std::string_view tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool destroyed() const { return destroyed_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    // Path from the scene root, names joined by '/'.
    std::string path() const;

    template <class T>
    T& AddComponent() {
        auto component = std::make_unique<T>();
        T& added = *component;
        Attach(std::move(component), TypeOf<T>());
        return added;
    }
    // Adds a component of a class known by name; null for abstract classes.
    Component* AddComponent(const TypeInfo& type);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->destroyed())
                if (T* found = As<T>(*c)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (!c->destroyed())
                if (T* match = As<T>(*c)) found.push_back(match);
        return found;
    }
    // This object first, then its descendants depth first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const GameObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitSubtree(includeInactive, [&](const GameObject& object) {
            for (T* c : object.GetComponents<T>()) found.push_back(c);
            return true;
        });
        return found;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            const GameObject& object = t->gameObject();
            if (!includeInactive && !object.activeInHierarchy()) continue;
            if (T* found = object.GetComponent<T>()) return found;
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls `method` on every component of this object whose class lists it;
    // no receiver is required. A receiver whose parameter does not fit logs an error.
    void SendMessage(std::string_view method, const Value& argument = {});

private:
    friend class World;

    // A component of a final class is of that class exactly when it carries
    // its type: one pointer compared instead of a walk of the class hierarchy.
    template <class T>
    static T* As(Component& c) {
        if constexpr (std::is_final_v<T>) return &c.type() == &TypeOf<T>() ? static_cast<T*>(&c) : nullptr;
        else return dynamic_cast<T*>(&c);
    }

    void Attach(std::unique_ptr<Component> component, const TypeInfo& type);
    // Visits this object and its descendants until `visit` returns false.
    // A loop, not recursion, so a chain thousands deep fits the stack; below an
    // active object a child is active exactly when it is active itself.
    template <class F>
    bool VisitSubtree(bool includeInactive, F&& visit) const {
        if (destroyed_ || (!includeInactive && !activeInHierarchy())) return true;
        std::vector<const GameObject*> pending{this};
        while (!pending.empty()) {
            const GameObject* object = pending.back();
            pending.pop_back();
            if (!visit(*object)) return false;
            const std::vector<Transform*>& children = object->transform_.children();
            for (auto child = children.rbegin(); child != children.rend(); ++child) {
                const GameObject& next = (*child)->gameObject();
                if (!next.destroyed_ && (includeInactive || next.activeSelf_)) pending.push_back(&next);
            }
        }
        return true;
    }

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int scene_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool teardownCollected_ = false;  // gathered by the end-of-frame destruction
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* ResolveReferenceTarget(Object& object) {
    auto* gameObject = dynamic_cast<GameObject*>(&object);
    if constexpr (std::is_same_v<T, GameObject>) return gameObject;
    else return gameObject ? gameObject->GetComponent<T>() : nullptr;
}

template <class T>
std::string ReferencePath(const T& target) {
    if constexpr (std::is_same_v<T, GameObject>) return target.path();
    else return target.gameObject().path() + ":" + static_cast<const Component&>(target).type().name;  // Image has a field named type
}

template <class T>
T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}

}  // namespace wt
