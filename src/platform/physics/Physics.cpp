/*
 * Forwards ray queries to the PhysicsWorld of the current world. With no current world, or none of
 * its systems a PhysicsWorld, both queries return false and leave the hit untouched; asking does
 * not create one.
 */
#include "platform/physics/Physics.h"

#include "platform/engine/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace wt::Physics {

// Layer 2 gives 4. The shift is unsigned because layer 31 lands on the sign bit; its result is
// negative, so masks are tested with != 0 and not > 0.
int LayerBit(int layer) { return layer < 0 || layer > 31 ? 0 : static_cast<int>(1u << layer); }

bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance, int layerMask,
             QueryTriggers triggers) {
    World* world = World::TryCurrent();
    PhysicsWorld* physics = world ? world->GetSystem<PhysicsWorld>() : nullptr;
    return physics && physics->Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool RaycastIgnoring(const GameObject& ignoreRoot, const glm::vec3& origin, const glm::vec3& direction,
                     RaycastHit& hit, float maxDistance) {
    World* world = World::TryCurrent();
    PhysicsWorld* physics = world ? world->GetSystem<PhysicsWorld>() : nullptr;
    return physics && physics->Raycast(origin, direction, hit, maxDistance, kDefaultRaycastLayers, QueryTriggers::Ignore,
                                       &ignoreRoot.transform());
}

}  // namespace wt::Physics
