/*
 * Mirrors the registered colliders into a Bullet world, steps it, and carries the results back to
 * transforms and trigger listeners. Sync sorts colliders into compounds, rebuilds the changed ones
 * and pushes moved transforms. FixedStep then lets movers set their velocities, steps Bullet,
 * writes poses back and compares trigger contacts with those of the step before. The synced pose
 * in each ColliderBody separates moves made by game code from moves made by Bullet. Listeners may
 * enable or disable colliders while events go out, so shared lists are updated before delivery.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <tuple>

#include "platform/engine/World.h"
#include "platform/physics/BulletTypes.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"

namespace wt {

// The order of the members matters: the world is built from pointers to the others, so it comes
// last and is destroyed first.
struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

namespace {

// Filter groups. Bullet never pairs two static-or-kinematic objects, so a
// trigger without a body is a plain, non-static object: it then meets
// kinematic bodies too, and its mask keeps it away from statics and triggers.
constexpr int kStaticGroup = 1 << 0;
constexpr int kSensorGroup = 1 << 1;
constexpr int kDynamicGroup = 1 << 2;
constexpr int kKinematicGroup = 1 << 3;
constexpr int kMoverGroup = 1 << 4;
constexpr int kBodyGroups = kDynamicGroup | kKinematicGroup | kMoverGroup;
constexpr float kMoverMass = 80.0f;

int GroupOf(BodyKind kind) {
    switch (kind) {
        case BodyKind::Static: return kStaticGroup;
        case BodyKind::Sensor: return kSensorGroup;
        case BodyKind::Dynamic: return kDynamicGroup;
        case BodyKind::Kinematic: return kKinematicGroup;
        case BodyKind::Mover: return kMoverGroup;
    }
    return kStaticGroup;
}

// Bullet pairs two objects when each one's group is in the other's mask. A sensor (group 2) and a
// static (group 1) fail because the sensor's mask 28 lacks bit 1. Two kinematic bodies fail
// because their mask 22 lacks bit 8.
int MaskOf(BodyKind kind) {
    switch (kind) {
        case BodyKind::Static: return kDynamicGroup | kMoverGroup;
        case BodyKind::Sensor: return kBodyGroups;
        case BodyKind::Kinematic: return kDynamicGroup | kMoverGroup | kSensorGroup;
        case BodyKind::Dynamic:
        // With all bits set, the other side's mask alone decides.
        case BodyKind::Mover: return -1;
    }
    return 0;
}

// Pairs hold colliders' own ids, so what an id still names is that collider.
Collider* ColliderWith(ObjectId id) { return static_cast<Collider*>(Object::Find(id)); }

// Rebuild sets the user pointer of each object before adding it to the world.
Collider* ColliderOf(const btCollisionObject* object) {
    return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

// Bullet names the child of a compound a ray struck by its index; each child
// shape carries its collider.
Collider* PartStruck(const btCollisionObject* object, int child) {
    const btCollisionShape* shape = object->getCollisionShape();
    // Null means that the object's own collider was hit: for a plain shape the index names a
    // triangle or nothing, not a child.
    if (!shape || !shape->isCompound()) return nullptr;
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    if (child < 0 || child >= compound->getNumChildShapes()) return nullptr;
    return static_cast<Collider*>(compound->getChildShape(child)->getUserPointer());
}

}  // namespace

// The mover and mesh pointers are filled in by Register, so the answer counts for a collider that
// has been registered. Lead and part must both pass this test.
bool PhysicsWorld::CanBePart(const Collider& collider) {
    return !collider.isTrigger() && !collider.body_->mover && !collider.body_->mesh;
}

// The solid collider of the nearest body above a collider that has none on
// its own object: the compound the collider belongs to, or null.
Collider* PhysicsWorld::CompoundLeadFor(const Collider& collider) const {
    // Having a Rigidbody on its own object is enough to rule a collider out, even when that
    // Rigidbody is disabled.
    if (!CanBePart(collider) || collider.GetComponent<Rigidbody>()) return nullptr;
    for (const Transform* above = collider.transform().parent(); above; above = above->parent()) {
        const auto* body = above->gameObject().GetComponent<Rigidbody>();
        if (!body) continue;
        // The nearest body decides. A disabled one ends the search instead of passing the collider
        // on to a body higher up.
        if (!body->isActiveAndEnabled()) return nullptr;
        for (Collider* lead : above->gameObject().GetComponents<Collider>())
            if (CanBePart(*lead) && std::find(colliders_.begin(), colliders_.end(), lead) != colliders_.end()) return lead;
        return nullptr;
    }
    return nullptr;
}

namespace {

// The index fills the high 32 bits, so ids sort by index first: index 3 and generation 2 give 3 *
// 2^32 + 2.
std::uint64_t KeyOf(ObjectId id) { return (std::uint64_t{id.index} << 32) | id.generation; }

// Orders pairs by first id, then by second. Sorting and the binary searches must use this same
// order, or lookups would miss pairs that are there.
bool Before(const auto& a, const auto& b) {
    return std::pair(KeyOf(a.first), KeyOf(a.second)) < std::pair(KeyOf(b.first), KeyOf(b.second));
}

bool Same(const auto& a, const auto& b) { return a.first == b.first && a.second == b.second; }

// The nearest hit that passes the layer, trigger and self filters; keeps the
// triangle a mesh was hit on, which the plain closest-hit callback drops.
struct NearestRay final : btCollisionWorld::ClosestRayResultCallback {
    NearestRay(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {}

    // Bullet asks this before testing the shape, so a rejected object does not block what lies
    // behind it. The base class's group and mask test is not called. For a compound the object's
    // collider is the lead, so the lead's layer and place in the hierarchy speak for the whole
    // body.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Collider* collider = ColliderOf(object);
        if (!collider || object == ignore) return false;
        if (!hitTriggers && collider->isTrigger()) return false;
        if (ignoreRoot && collider->transform().IsChildOf(*ignoreRoot)) return false;
        return (Physics::LayerBit(collider->gameObject().layer()) & layerMask) != 0;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Hits may arrive in any order, so the index is taken under the same condition that keeps
        // the hit. It must run before the base call, which lowers m_closestHitFraction. Shapes
        // without sub-parts give no shape info and leave -1.
        if (result.m_hitFraction <= m_closestHitFraction)
            triangleIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    int layerMask = Physics::kAllLayers;
    bool hitTriggers = true;
    const btCollisionObject* ignore = nullptr;
    const Transform* ignoreRoot = nullptr;
    int triangleIndex = -1;
};

// Fills the hit on success and leaves it untouched on a miss. The length must be that of the whole
// ray, because Bullet reports a fraction: 0.25 of a ray of 40 is a distance of 10.
bool CastRay(btCollisionWorld& world, NearestRay& ray, float length, RaycastHit& hit) {
    world.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
    Collider* collider = ColliderOf(ray.m_collisionObject);
    if (!ray.hasHit() || !collider) return false;
    hit = RaycastHit{};
    if (Collider* part = PartStruck(ray.m_collisionObject, ray.triangleIndex)) {
        collider = part;
        // The index named a child of the compound; left in place it could be taken for a triangle
        // number by NameTriangle.
        ray.triangleIndex = -1;
    }
    hit.collider = collider;
    hit.point = ToGlm(ray.m_hitPointWorld);
    hit.normal = ToGlm(ray.m_hitNormalWorld.normalized());
    hit.distance = ray.m_closestHitFraction * length;
    return true;
}

// The order of the tests matters: a controller is a mover whatever Rigidbody it has, and a trigger
// with an active Rigidbody counts as a body, not as a sensor.
BodyKind KindOf(const Collider& collider, const ColliderBody& own, const btCollisionShape& shape) {
    if (own.mover) return BodyKind::Mover;
    const Rigidbody* body = collider.attachedRigidbody();
    if (!body) return collider.isTrigger() ? BodyKind::Sensor : BodyKind::Static;
    if (!body->isKinematic() && shape.isConcave()) {
        Log::Warning("A triangle mesh cannot be a dynamic body; '" + collider.gameObject().path() + "' moves as a kinematic one");
        return BodyKind::Kinematic;
    }
    return body->isKinematic() ? BodyKind::Kinematic : BodyKind::Dynamic;
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(world), bullet_(std::make_unique<Bullet>()) {
    bullet_->world.setGravity(btVector3(0, -9.81f, 0));
}

// The colliders own their Bullet objects, so these are taken out while the Bullet world still
// exists. Each collider then reads as not in a world.
PhysicsWorld::~PhysicsWorld() {
    for (Collider* collider : colliders_) RemoveFromBullet(*collider->body_);
}

// Creates the system on first use, which lets an enabled collider register without any setup.
PhysicsWorld& PhysicsWorld::Of(World& world) {
    if (PhysicsWorld* existing = world.GetSystem<PhysicsWorld>()) return *existing;
    return world.AddSystem(std::make_unique<PhysicsWorld>(world));
}

glm::vec3 PhysicsWorld::gravity() const { return ToGlm(bullet_->world.getGravity()); }

void PhysicsWorld::SetGravity(const glm::vec3& gravity) { bullet_->world.setGravity(ToBullet(gravity)); }

// --- registration ---

void PhysicsWorld::Register(Collider& collider) {
    ColliderBody& body = *collider.body_;
    body.mover = dynamic_cast<CharacterController*>(&collider);
    body.mesh = dynamic_cast<const MeshCollider*>(&collider);
    // Registering twice keeps one entry, so a collider is not synced and a mover not stepped
    // twice.
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) {
        colliders_.push_back(&collider);
        if (body.mover) movers_.push_back(body.mover);
    }
    rebuildPending_ = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
    std::erase(colliders_, &collider);
    if (collider.body_->mover) std::erase(movers_, collider.body_->mover);
    RemoveFromBullet(*collider.body_);
    collider.dirty_ = true;
    // A compound is built again without it; its parts find their place anew.
    ColliderBody& body = *collider.body_;
    // The lead's compound still holds this collider's shape, so the lead has to be rebuilt.
    if (body.compoundLead) body.compoundLead->dirty_ = true;
    body.compoundLead = nullptr;
    for (Collider* part : body.compoundParts) {
        part->body_->compoundLead = nullptr;
        part->dirty_ = true;
    }
    body.compoundParts.clear();
    // Until the rebuild, child shapes may still carry this collider's pointer; the flag makes
    // Raycast sync before it casts.
    rebuildPending_ = true;
    // Whatever it was touching sees it leave now.
    const ObjectId id = collider.id();
    std::vector<TriggerEvent> exits;
    for (const ColliderPair& pair : touching_)
        if (pair.first == id || pair.second == id) exits.push_back({pair, Contact::Exit});
    // The pairs go before any exit is delivered. A listener may disable another collider and come
    // back into this method, and must not find, or announce, the same contacts again.
    std::erase_if(touching_, [&](const ColliderPair& pair) { return pair.first == id || pair.second == id; });
    // A destroyed collider already reads as absent, so it is passed in rather than looked up.
    for (const TriggerEvent& exit : exits) {
        const ObjectId otherId = exit.pair.first == id ? exit.pair.second : exit.pair.first;
        if (Collider* other = ColliderWith(otherId)) Deliver(exit, collider, *other);
    }
}

void PhysicsWorld::RemoveFromBullet(ColliderBody& body) {
    // Calling this twice is harmless. The object itself is kept, so Rebuild can still read its
    // velocity after taking it out.
    if (!body.inWorld) return;
    bullet_->world.removeCollisionObject(body.object.get());
    body.inWorld = false;
}

// --- keeping Bullet in step with the scene ---

void PhysicsWorld::SyncTransforms() { Sync(); }

void PhysicsWorld::Sync() {
    // Raycast compares this stamp and syncs by itself at most once per frame unless a rebuild is
    // pending. A transform moved after that is seen by rays at the next sync; SyncTransforms
    // forces one.
    syncedFrame_ = world_.time().frameCount;
    rebuildPending_ = false;
    // Must run before the loop: it moves the dirty flags from parts to their leads, and the loop
    // rebuilds by those flags.
    AssignCompounds();
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider& collider = *colliders_[i];
        const ColliderBody& body = *collider.body_;
        if (body.compoundLead) continue;  // moves with its lead
        // The scale is baked into the shape, so a change of scale needs a new shape, while a new
        // position or rotation needs only a new pose.
        if (collider.dirty_ || collider.shapeOutdated() || collider.transform().lossyScale() != body.builtScale)
            Rebuild(collider);
        else PushIfMoved(collider);
    }
}

// Colliders changed since the last sync find the compound they belong to; a
// compound that gains or loses a part is built again. A part whose place on
// its body changes later keeps the place it had when the compound was built.
void PhysicsWorld::AssignCompounds() {
    for (Collider* collider : colliders_) {
        if (!collider->dirty_) continue;
        ColliderBody& body = *collider->body_;
        Collider* lead = CompoundLeadFor(*collider);
        // Moving from one compound to another changes both: the old lead is marked here, the new
        // one below.
        if (body.compoundLead && body.compoundLead != lead) body.compoundLead->dirty_ = true;
        body.compoundLead = lead;
        if (!lead) continue;
        lead->dirty_ = true;
        // The part's own flag is cleared because its change now travels with the lead. The lead
        // keeps its flag until the loop in Sync, whichever of the two comes first in the list.
        collider->dirty_ = false;
        RemoveFromBullet(body);
        // The part gives up its own object and then the shape that object used; the lead's rebuild
        // makes a new shape for it.
        body.object.reset();
        body.shape.reset();
    }
}

// Parts come in registration order, and so do their shapes in the compound after the lead's.
std::vector<Collider*> PhysicsWorld::PartsOf(const Collider& lead) const {
    std::vector<Collider*> parts;
    for (Collider* collider : colliders_)
        if (collider->body_->compoundLead == &lead) parts.push_back(collider);
    return parts;
}

namespace {

btTransform ShapePose(const Collider& collider, const glm::vec3& centre, BodyKind kind) {
    const Transform& transform = collider.transform();
    const glm::quat rotation = transform.rotation();
    // The centre is scaled, then rotated, then moved: centre (0,1,0) at scale 2 on an unrotated
    // object at (5,0,0) lands at (5,2,0). WriteBack undoes exactly this sum, so the two must
    // change together.
    const glm::vec3 position = transform.position() + rotation * (centre * transform.lossyScale());
    // A mover's capsule stays upright however its object turns; the rotation still swings an
    // off-axis centre around.
    const glm::quat shapeRotation = kind == BodyKind::Mover ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : rotation;
    return btTransform(ToBullet(shapeRotation), ToBullet(position));
}

struct CompoundPart {
    Collider* collider;
    std::unique_ptr<ColliderShape> shape;  // null when unusable
    btTransform pose;                      // in the world
};

// The lead's own shape with each part's at its place relative to the lead,
// so the body's centre stays where the lead alone would put it.
std::unique_ptr<ColliderShape> Compound(std::unique_ptr<ColliderShape> own, Collider& lead, const btTransform& pose,
                                        std::vector<CompoundPart> parts, std::vector<Collider*>& built) {
    auto compound = std::make_unique<CompoundShape>();
    auto shape = std::make_unique<btCompoundShape>();
    // CastRay finds the struck collider through this pointer on each child shape, the lead's own
    // included.
    own->shape->setUserPointer(&lead);
    shape->addChildShape(btTransform::getIdentity(), own->shape.get());
    compound->children.push_back(std::move(own));
    // Poses are in the world, while children are placed relative to the lead: with unrotated
    // bodies, a lead at x = 5 and a part at x = 7 put the child at x = 2.
    const btTransform toLead = pose.inverse();
    for (CompoundPart& part : parts) {
        // A part without a usable shape is left out, and the rest of the compound is still built.
        if (!part.shape || !part.shape->shape) continue;
        part.shape->shape->setUserPointer(part.collider);
        shape->addChildShape(toLead * part.pose, part.shape->shape.get());
        // The Bullet compound only points at its children, so ownership moves into the same
        // CompoundShape, which keeps them alive with it.
        compound->children.push_back(std::move(part.shape));
        built.push_back(part.collider);
    }
    compound->shape = std::move(shape);
    return compound;
}

}  // namespace

// Replaces the collider's Bullet object with a fresh one: take the old one out, make the shape,
// save the velocity, decide the kind, wrap any parts into a compound, then configure and add. The
// old velocity is read before the kind changes, because rigid() relies on the kind to tell whether
// the object is a btRigidBody.
void PhysicsWorld::Rebuild(Collider& collider) {
    ColliderBody& body = *collider.body_;
    RemoveFromBullet(body);
    // The flag is cleared and the scale recorded before the shape is made, so a failed build is
    // not repeated on their account at the next Sync.
    collider.dirty_ = false;
    const Transform& transform = collider.transform();
    body.builtScale = transform.lossyScale();
    body.syncedPosition = transform.position();
    body.syncedRotation = transform.rotation();
    std::unique_ptr<ColliderShape> shape = collider.CreateShape(body.builtScale);
    if (!shape || !shape->shape) {
        body.object.reset();
        body.shape.reset();
        return;  // stays out of the simulation until its settings change
    }
    glm::vec3 linear(0.0f), angular(0.0f);
    const bool carriesMotion = body.rigid() != nullptr;
    if (const btRigidBody* old = body.rigid()) {
        linear = ToGlm(old->getLinearVelocity());
        angular = ToGlm(old->getAngularVelocity());
    }
    // Judged by the collider's own shape, before a compound wraps it. The pose below depends on
    // the kind, so this comes first.
    body.kind = KindOf(collider, body, *shape->shape);
    const btTransform pose = ShapePose(collider, collider.shapeCenter(), body.kind);
    body.compoundParts.clear();
    if (const std::vector<Collider*> parts = PartsOf(collider); !parts.empty()) {
        std::vector<CompoundPart> pieces;
        // BodyKind::Dynamic here just makes ShapePose keep the part's rotation; the parts get no
        // body of their own.
        for (Collider* part : parts)
            pieces.push_back({part, part->CreateShape(part->transform().lossyScale()),
                              ShapePose(*part, part->shapeCenter(), BodyKind::Dynamic)});
        shape = Compound(std::move(shape), collider, pose, std::move(pieces), body.compoundParts);
    }
    btCollisionShape* bulletShape = shape->shape.get();

    if (body.kind == BodyKind::Static || body.kind == BodyKind::Sensor) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(bulletShape);
        object->setWorldTransform(pose);
        object->setCollisionFlags(body.kind == BodyKind::Static ? btCollisionObject::CF_STATIC_OBJECT : 0);
        // Bullet skips a pair when both of its objects are inactive. A sensor that stays active
        // keeps its contact with a sleeping body up to date.
        if (body.kind == BodyKind::Sensor) object->setActivationState(DISABLE_DEACTIVATION);
        body.object = std::move(object);
    } else {
        Rigidbody* settings = collider.attachedRigidbody();
        // Bullet treats mass 0 as immovable by forces, which suits a kinematic body. A mover has a
        // fixed mass and does not read one from a Rigidbody, which it may not have.
        const float mass = body.kind == BodyKind::Kinematic ? 0.0f : body.kind == BodyKind::Mover ? kMoverMass : settings->mass();
        btVector3 inertia(0, 0, 0);
        // Inertia is worked out for dynamic bodies alone; a mover's stays zero, so contacts cannot
        // turn it.
        if (body.kind == BodyKind::Dynamic) bulletShape->calculateLocalInertia(mass, inertia);
        // No motion state is given, so the start pose is set by hand below and WriteBack reads the
        // body's world transform directly.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, bulletShape, inertia);
        info.m_startWorldTransform = pose;
        auto rigid = std::make_unique<btRigidBody>(info);
        if (body.kind == BodyKind::Kinematic) {
            rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            rigid->setActivationState(DISABLE_DEACTIVATION);
        } else if (body.kind == BodyKind::Mover) {
            // No turning keeps the capsule upright, no friction lets it slide along walls, and no
            // restitution keeps it from bouncing. It may not sleep, since its velocity is set anew
            // at each step.
            rigid->setAngularFactor(0.0f);
            rigid->setFriction(0.0f);
            rigid->setRestitution(0.0f);
            rigid->setActivationState(DISABLE_DEACTIVATION);
        } else {
            settings->ApplyTo(*rigid);
            if (!settings->useGravity()) {
                // Adding a body to the world gives it the world's gravity unless this flag is set,
                // so the flag has to be in place before addRigidBody.
                rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
                rigid->setGravity(btVector3(0, 0, 0));
            }
        }
        // A change of size in mid-flight should not stop the body. A kinematic body is left out
        // because Bullet derives its velocity from its moves.
        if (carriesMotion && body.kind != BodyKind::Kinematic) {
            rigid->setLinearVelocity(ToBullet(linear));
            rigid->setAngularVelocity(ToBullet(angular));
        }
        body.object = std::move(rigid);
    }
    // The object was replaced first, so the old one was gone before the shape it pointed to is
    // freed here.
    body.shape = std::move(shape);
    body.object->setUserPointer(&collider);
    // Bullet still finds contacts for such an object, which TouchingTriggerPairs reads, but it no
    // longer pushes anything.
    if (collider.isTrigger())
        body.object->setCollisionFlags(body.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (btRigidBody* rigid = body.rigid()) bullet_->world.addRigidBody(rigid, GroupOf(body.kind), MaskOf(body.kind));
    else bullet_->world.addCollisionObject(body.object.get(), GroupOf(body.kind), MaskOf(body.kind));
    body.inWorld = true;
}

// Moves the existing object when the transform differs from the last synced pose. The comparison
// is exact, which works because WriteBack stores the very values the transform returns, so
// Bullet's own moves do not count here.
void PhysicsWorld::PushIfMoved(Collider& collider) {
    ColliderBody& body = *collider.body_;
    if (!body.inWorld) return;
    const Transform& transform = collider.transform();
    const glm::vec3 position = transform.position();
    const glm::quat rotation = transform.rotation();
    // Turning a mover does not turn its capsule, so rotation alone causes no push; without this a
    // character that looks around would be repositioned each time.
    const bool turned = body.kind != BodyKind::Mover && rotation != body.syncedRotation;
    if (position == body.syncedPosition && !turned) return;
    body.syncedPosition = position;
    body.syncedRotation = rotation;
    const btTransform pose = ShapePose(collider, collider.shapeCenter(), body.kind);
    body.object->setWorldTransform(pose);
    // A kinematic body keeps its interpolation pose: Bullet derives its velocity from the move.
    if (btRigidBody* rigid = body.rigid(); rigid && body.kind != BodyKind::Kinematic) {
        // Setting both poses makes the move a jump instead of a motion to interpolate. The body is
        // woken, since a sleeping one would hang where it was put.
        rigid->setInterpolationWorldTransform(pose);
        rigid->activate(true);
    }
    // Refreshes the bounds now, so a ray cast before the next step finds the object in its new
    // place.
    bullet_->world.updateSingleAabb(body.object.get());
}

// Shifts the Bullet body only. The transform and the synced pose stay as they are until WriteBack,
// so this belongs between Sync and the step; a sync in between that saw the transform moved would
// overwrite the shift.
void PhysicsWorld::Teleport(Collider& collider, const glm::vec3& offset) {
    btRigidBody* rigid = collider.body_->rigid();
    if (!rigid) return;
    btTransform pose = rigid->getWorldTransform();
    pose.setOrigin(pose.getOrigin() + ToBullet(offset));
    rigid->setWorldTransform(pose);
    rigid->setInterpolationWorldTransform(pose);
    bullet_->world.updateSingleAabb(rigid);
}

void PhysicsWorld::WriteBack() {
    for (Collider* collider : colliders_) {
        ColliderBody& body = *collider->body_;
        if (!body.inWorld || (body.kind != BodyKind::Dynamic && body.kind != BodyKind::Mover)) continue;
        // A sleeping body has not moved, so its transform is left alone.
        if (!body.object->isActive()) continue;
        Transform& transform = collider->transform();
        const btTransform& pose = body.object->getWorldTransform();
        // A mover's facing belongs to game code, so its present rotation is used for the offset
        // and is not written.
        const glm::quat rotation = body.kind == BodyKind::Mover ? transform.rotation() : ToGlm(pose.getRotation());
        // The reverse of ShapePose: a body at (5,2,0) with centre (0,1,0) and scale 2 gives back
        // (5,0,0).
        transform.SetPosition(ToGlm(pose.getOrigin()) - rotation * (collider->shapeCenter() * transform.lossyScale()));
        if (body.kind == BodyKind::Dynamic) transform.SetRotation(rotation);
        // Read back what the transform holds, so rounding is not mistaken for a move.
        body.syncedPosition = transform.position();
        body.syncedRotation = transform.rotation();
    }
}

// --- the step ---

void PhysicsWorld::FixedStep(float deltaTime) {
    // Comes first, so the movers' ground rays and the step itself meet the scene as it stands now.
    Sync();
    // By index: a mover's step may disable colliders.
    for (std::size_t i = 0; i < movers_.size(); ++i) movers_[i]->BeforeStep(*this, deltaTime);
    // With 0 substeps Bullet advances once by exactly deltaTime, without splitting the time or
    // carrying a remainder over.
    bullet_->world.stepSimulation(deltaTime, 0);
    // Runs before the triggers, so listeners see objects where the step left them.
    WriteBack();
    UpdateTriggers();
}

// --- triggers ---

std::vector<PhysicsWorld::ColliderPair> PhysicsWorld::TouchingTriggerPairs() const {
    std::vector<ColliderPair> pairs;
    btCollisionDispatcher& dispatcher = bullet_->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const Collider* a = ColliderOf(manifold->getBody0());
        const Collider* b = ColliderOf(manifold->getBody1());
        if (!a || !b || (!a->isTrigger() && !b->isTrigger())) continue;
        bool touching = false;
        // A manifold can outlast the contact, as bounds may overlap while shapes do not. A
        // distance of 0 or less means that the shapes really meet.
        for (int j = 0; j < manifold->getNumContacts() && !touching; ++j)
            touching = manifold->getContactPoint(j).getDistance() <= 0.0f;
        if (!touching) continue;
        // The smaller id goes first, so ids 7 and 3 are stored as (3, 7) whichever way Bullet
        // reports them, and one contact has one form.
        if (KeyOf(b->id()) < KeyOf(a->id())) std::swap(a, b);
        pairs.push_back({a->id(), b->id()});
    }
    std::sort(pairs.begin(), pairs.end(), [](const auto& x, const auto& y) { return Before(x, y); });
    // Several manifolds can name the same pair, for example when a compound touches with more than
    // one child. Duplicates must go, or listeners would hear one contact several times; unique
    // needs the sort above.
    pairs.erase(std::unique(pairs.begin(), pairs.end(), [](const auto& x, const auto& y) { return Same(x, y); }), pairs.end());
    return pairs;
}

// Relies on touching_ being sorted: it comes sorted from TouchingTriggerPairs, and erasing from it
// keeps the order.
bool PhysicsWorld::IsTouching(const ColliderPair& pair) const {
    return std::binary_search(touching_.begin(), touching_.end(), pair, [](const auto& x, const auto& y) { return Before(x, y); });
}

void PhysicsWorld::UpdateTriggers() {
    std::vector<ColliderPair> now = TouchingTriggerPairs();
    std::vector<TriggerEvent> events;
    // Pairs in both lists stay, new ones enter and missing ones exit: before {A, B} and now {B, C}
    // give B Stay, C Enter, then A Exit. IsTouching still reads the previous step's list here.
    for (const ColliderPair& pair : now) events.push_back({pair, IsTouching(pair) ? Contact::Stay : Contact::Enter});
    for (const ColliderPair& pair : touching_)
        if (!std::binary_search(now.begin(), now.end(), pair, [](const auto& x, const auto& y) { return Before(x, y); }))
            events.push_back({pair, Contact::Exit});
    // Replaced before delivery, so that IsTouching below means the current contacts and
    // Unregister, called from a listener, can strike pairs from them. The events are a separate
    // list and survive such changes.
    touching_ = std::move(now);
    for (const TriggerEvent& event : events)
        // A listener may have disabled one of the pair meanwhile; it already heard the exit.
        if (event.contact == Contact::Exit || IsTouching(event.pair)) Deliver(event);
}

namespace {

void Notify(GameObject& object, Collider& other, void (Component::*call)(Collider&)) {
    // Works on a copy of the list, because a listener may add or remove components while it runs;
    // one destroyed by an earlier listener is skipped.
    std::vector<Component*> receivers;
    for (const auto& component : object.components()) receivers.push_back(component.get());
    for (Component* receiver : receivers)
        if (!receiver->destroyed()) (receiver->*call)(other);
}

}  // namespace

void PhysicsWorld::Deliver(const TriggerEvent& event) {
    Collider* a = ColliderWith(event.pair.first);
    Collider* b = ColliderWith(event.pair.second);
    // An event whose collider no longer exists on either side is dropped. Unregister uses the
    // other overload, where it can pass a collider that no longer resolves by id.
    if (a && b) Deliver(event, *a, *b);
}

void PhysicsWorld::Deliver(const TriggerEvent& event, Collider& a, Collider& b) {
    void (Component::*call)(Collider&) = event.contact == Contact::Enter  ? &Component::OnTriggerEnter
                                         : event.contact == Contact::Stay ? &Component::OnTriggerStay
                                                                          : &Component::OnTriggerExit;
    // Each side's object hears about the other's collider, and the side with the smaller id goes
    // first, except when Unregister puts the leaving collider first.
    Notify(a.gameObject(), b, call);
    // The first side may have ended the contact; the second then hears only the exit.
    if (event.contact != Contact::Exit && !IsTouching(event.pair)) return;
    Notify(b.gameObject(), a, call);
}

// --- queries ---

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                           int layerMask, QueryTriggers triggers, const Transform* ignoreRoot) {
    const float directionLength = glm::length(direction);
    // Written as negated comparisons so that a NaN length or distance is turned away along with
    // zero and negative values.
    if (!(directionLength > 0.0f) || !(maxDistance > 0.0f)) return false;
    // Pushing every transform per ray would dominate a burst of queries.
    if (rebuildPending_ || syncedFrame_ != world_.time().frameCount) Sync();
    // An infinite distance becomes 10000, since Bullet needs a finite end point.
    const float length = std::min(maxDistance, Physics::kLongestRay);
    // The direction need not have unit length: (0,0,5) with a distance of 20 ends 20 units along
    // z, and a hit at fraction 0.5 reports 10.
    const glm::vec3 end = origin + direction / directionLength * length;
    NearestRay ray(ToBullet(origin), ToBullet(end));
    ray.layerMask = layerMask;
    ray.hitTriggers = triggers == QueryTriggers::Hit;
    ray.ignoreRoot = ignoreRoot;
    // Wheels and cameras (the queries that look past their own vehicle) need the precise convex cast:
    // the default one loses precision on large boxes, a town's ground slab, and the wheels would jitter.
    if (ignoreRoot) ray.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    if (!CastRay(bullet_->world, ray, length, hit)) return false;
    NameTriangle(hit, ray.triangleIndex);
    return true;
}

// A ray between two points for movers during a step. It does not sync, as FixedStep has just done
// so, and the layer mask keeps its default of all layers, so ground on the layer that normal
// raycasts ignore still carries a character.
bool PhysicsWorld::CastSolidRay(const glm::vec3& from, const glm::vec3& to, const Collider& ignore, RaycastHit& hit) {
    NearestRay ray(ToBullet(from), ToBullet(to));
    ray.hitTriggers = false;
    ray.ignore = ignore.body_->object.get();
    if (!CastRay(bullet_->world, ray, glm::length(to - from), hit)) return false;
    NameTriangle(hit, ray.triangleIndex);
    return true;
}

// Needs a hit already filled by CastRay, since it reads the collider and the point. For anything
// but a mesh collider, the hit keeps its defaults of -1 and (0, 0).
void PhysicsWorld::NameTriangle(RaycastHit& hit, int triangle) {
    const MeshCollider* mesh = hit.collider->body_->mesh;
    if (!mesh || triangle < 0) return;
    hit.triangleIndex = triangle;
    hit.textureCoord = mesh->TextureCoordAt(triangle, hit.point);
}

}  // namespace wt
