#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "platform/engine/Object.h"

namespace wt {

class Component;
class World;

// What a world knows once of each type: the one live instance of a component
// type (a scene manager, a service, a first-instance-wins component) and
// state kept per world rather than per process. An instance lasts as long as
// its scene object, so a scene's manager ends with its scene and a service
// kept across loads with the run; state lasts as long as the world.
class Instances {
public:
    // The registered instance of T, or null once its object is destroyed.
    template <class T>
    T* Get() const {
        const auto found = instances_.find(typeid(T));
        return found == instances_.end() ? nullptr : static_cast<T*>(Object::Find(found->second));
    }

    // Registers `instance` as T's, replacing any earlier one.
    template <class T>
    void Set(T* instance) {
        instances_[typeid(T)] = instance ? instance->id() : ObjectId{};
    }

    // The first live instance wins: `candidate` is registered when T has none,
    // otherwise its whole scene object is destroyed and false returned.
    template <class T>
    bool KeepFirst(T& candidate) {
        T* current = Get<T>();
        if (current && current != &candidate) {
            DestroyObjectOf(candidate);
            return false;
        }
        Set<T>(&candidate);
        return true;
    }

    // The world's one S, made on first use and ended with the world. S is a
    // type of its own, so no two owners meet in one slot.
    template <class S>
    S& State() {
        std::shared_ptr<void>& slot = states_[typeid(S)];
        if (!slot) slot = std::make_shared<S>();
        return *static_cast<S*>(slot.get());
    }

private:
    static void DestroyObjectOf(Component& component);

    std::unordered_map<std::type_index, ObjectId> instances_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> states_;
};

// The current world's instances; the first form needs a running world, the
// second reads null without one.
Instances& CurrentInstances();
Instances* TryCurrentInstances();

// A named face over the current world's instance of T, for the game's static
// `instance` members: it holds nothing itself, so two worlds never share one.
template <class T>
class InstanceOf {
public:
    T* get() const {
        const Instances* instances = TryCurrentInstances();
        return instances ? instances->Get<T>() : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    InstanceOf& operator=(T* instance) {
        CurrentInstances().Set<T>(instance);
        return *this;
    }
    void reset() {
        if (Instances* instances = TryCurrentInstances()) instances->Set<T>(nullptr);
    }
    bool KeepFirst(T& candidate) const { return CurrentInstances().KeepFirst<T>(candidate); }
};

// The current world's one S (see Instances::State).
template <class S>
S& WorldState() {
    return CurrentInstances().State<S>();
}

}  // namespace wt
