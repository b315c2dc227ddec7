/*
 * Ties the per-type instances to the current world; TryCurrentInstances turns a missing world into
 * null.
 */
#include "platform/engine/Instances.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace wt {

void Instances::DestroyObjectOf(Component& component) { component.gameObject().world().Destroy(component.gameObject()); }

Instances& CurrentInstances() { return World::Current().instances(); }

Instances* TryCurrentInstances() {
    World* world = World::TryCurrent();
    return world ? &world->instances() : nullptr;
}

}  // namespace wt
