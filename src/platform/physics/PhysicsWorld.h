#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/FrameSystem.h"
#include "platform/engine/Object.h"
#include "platform/physics/Physics.h"

namespace wt {

class CharacterController;
class Collider;
class GameObject;
class Transform;
class World;
struct ColliderBody;

// The simulation of one World, stepped by its fixed step (so a time scale of
// 0 freezes it). Each step: transforms moved by game code are pushed in, the
// bodies move, dynamic ones write their pose back, then triggers report.
class PhysicsWorld final : public FrameSystem {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world's physics, added to it on first use.
    static PhysicsWorld& Of(World& world);

    void FixedStep(float deltaTime) override;

    // Queries see the scene as of their frame's first query, the last step or
    // the last SyncTransforms; colliders added or reshaped since are always seen.
    void SyncTransforms();
    // Colliders under `ignoreRoot`, when given, are not hit (and the cast is the precise one).
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                 int layerMask, QueryTriggers triggers, const Transform* ignoreRoot = nullptr);
    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& gravity);

private:
    friend class Collider;
    friend class CharacterController;

    struct Bullet;
    struct ColliderPair {
        ObjectId first;
        ObjectId second;
    };
    enum class Contact { Enter, Stay, Exit };
    struct TriggerEvent {
        ColliderPair pair;
        Contact contact;
    };

    void Register(Collider& collider);
    void NoteInvalidated() { rebuildPending_ = true; }
    void Unregister(Collider& collider);
    // Brings Bullet up to date with the scene: rebuilt colliders, moved transforms.
    void Sync();
    void Rebuild(Collider& collider);
    void AssignCompounds();
    static bool CanBePart(const Collider& collider);
    Collider* CompoundLeadFor(const Collider& collider) const;
    std::vector<Collider*> PartsOf(const Collider& lead) const;
    void PushIfMoved(Collider& collider);
    void RemoveFromBullet(ColliderBody& body);
    void WriteBack();
    void UpdateTriggers();
    std::vector<ColliderPair> TouchingTriggerPairs() const;
    bool IsTouching(const ColliderPair& pair) const;
    void Deliver(const TriggerEvent& event);
    void Deliver(const TriggerEvent& event, Collider& a, Collider& b);
    // Ignores triggers and `ignore`'s own body; used by the character mover's probes.
    bool CastSolidRay(const glm::vec3& from, const glm::vec3& to, const Collider& ignore, RaycastHit& hit);
    // A triangle mesh's hit names its triangle and where on the mesh's texture it landed.
    static void NameTriangle(RaycastHit& hit, int triangle);
    void Teleport(Collider& collider, const glm::vec3& offset);

    World& world_;
    std::unique_ptr<Bullet> bullet_;
    std::vector<Collider*> colliders_;       // registered while enabled, in registration order
    std::vector<CharacterController*> movers_;  // the character controllers among them, in the same order
    std::vector<ColliderPair> touching_;     // trigger pairs in contact after the last step, sorted
    std::uint64_t syncedFrame_ = ~std::uint64_t{0};
    bool rebuildPending_ = true;
};

}  // namespace wt
