#include "platform/engine/Instances.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace wt {

Object* Instances::Find(std::type_index type) const {
    const auto found = instances_.find(type);
    return found == instances_.end() ? nullptr : Object::Find(found->second);
}

Object* FindCurrentInstance(std::type_index type) {
    const Instances* instances = TryCurrentInstances();
    return instances ? instances->Find(type) : nullptr;
}

void Instances::DestroyObjectOf(Component& component) { component.gameObject().world().Destroy(component.gameObject()); }

Instances& CurrentInstances() { return World::Current().instances(); }

Instances* TryCurrentInstances() {
    World* world = World::TryCurrent();
    return world ? &world->instances() : nullptr;
}

}  // namespace wt
