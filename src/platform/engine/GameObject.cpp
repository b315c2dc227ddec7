/*
 * Carries out the parts of a scene object that need the world, the log or the tag list. Creation,
 * lookup, activation and attaching are passed on to the World, while paths and the active state
 * are worked out by walking up the parent transforms.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Log.h"
#include "platform/engine/Tags.h"
#include "platform/engine/World.h"

namespace wt {

GameObject::GameObject(World& world, std::string name, int scene)
    : world_(world), name_(std::move(name)), scene_(scene) {}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return World::Current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) { return World::Current().Find(name); }

// An unknown tag leaves the earlier one in place.
void GameObject::SetTag(std::string_view tag) {
    if (!IsKnownTag(tag)) {
        Log::Error("Tag: " + std::string(tag) + " is not defined.");
        return;
    }
    tag_ = tag;
}

// One inactive ancestor is enough to make the object inactive, whatever its own flag says.
bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) { world_.SetActive(*this, active); }

std::string GameObject::path() const {
    // The walk goes from the object to its root, so the chain is read backwards: c, b, a gives
    // "a/b/c".
    std::vector<const GameObject*> chain;
    for (const Transform* t = &transform_; t; t = t->parent()) chain.push_back(&t->gameObject());
    std::string path;
    for (auto object = chain.rbegin(); object != chain.rend(); ++object)
        path += (object == chain.rbegin() ? "" : "/") + (*object)->name_;
    return path;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create) {
        Log::Error("Cannot add a component of the abstract class " + type.name);
        return nullptr;
    }
    std::unique_ptr<Component> component = type.create();
    // The plain pointer is taken before ownership moves on, as `component` is null afterwards.
    Component* added = component.get();
    Attach(std::move(component), type);
    return added;
}

void GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    world_.Attach(*this, std::move(component), type);
}

void GameObject::SendMessage(std::string_view method, const Value& argument) {
    // Goes by index and reads the size anew each round, because a called method may add components
    // and so invalidate iterators.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.destroyed()) continue;
        const MethodInfo* info = component.type().FindMethod(method);
        if (!info) continue;
        if (!info->call(component, argument))
            Log::Error("SendMessage " + std::string(method) + " on '" + name_ + "': " + component.type().name +
                       " takes " + info->parameterType + ", not " + ValueTypeName(argument));
    }
}

}  // namespace wt
