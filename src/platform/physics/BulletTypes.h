#pragma once
// Bullet stays behind this header: only the physics sources include it, so
// game code sees glm types and components only.
#include <memory>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace wt {

inline btVector3 ToBullet(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// A collision shape and whatever data it points into (triangle meshes keep
// their vertex arrays here, since Bullet does not copy them).
struct ColliderShape {
    virtual ~ColliderShape() = default;
    std::unique_ptr<btCollisionShape> shape;
};

// How a collider takes part in the simulation; picks its filter group.
enum class BodyKind { Static, Sensor, Dynamic, Kinematic, Mover };

class CharacterController;
class Collider;
class MeshCollider;

// A body's own shape and those of the solid colliders below it, in one
// shape; each child shape's user pointer is its collider.
struct CompoundShape final : ColliderShape {
    std::vector<std::unique_ptr<ColliderShape>> children;
};

// The Bullet side of one registered collider.
struct ColliderBody {
    std::unique_ptr<ColliderShape> shape;
    std::unique_ptr<btCollisionObject> object;  // a btRigidBody for Dynamic, Kinematic and Mover
    BodyKind kind = BodyKind::Static;
    bool inWorld = false;
    // What was last pushed to or read from Bullet, to spot transforms moved by game code.
    glm::vec3 syncedPosition{0.0f};
    glm::quat syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 builtScale{1.0f};
    // A part of another collider's compound has no Bullet object of its own.
    Collider* compoundLead = nullptr;
    std::vector<Collider*> compoundParts;  // on the lead: its parts, while the compound is built
    // The collider as its own class, found once as it joins the world, so steps and rays need no cast.
    CharacterController* mover = nullptr;
    const MeshCollider* mesh = nullptr;

    btRigidBody* rigid() const { return kind == BodyKind::Static || kind == BodyKind::Sensor ? nullptr : static_cast<btRigidBody*>(object.get()); }
};

}  // namespace wt
