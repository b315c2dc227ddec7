#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/engine/Engine.h"

namespace wt {

class PhysicsWorld;
class Rigidbody;
struct ColliderBody;
struct ColliderShape;

// The base of every collider: a shape its subclass describes, placed at its
// object's transform and taking part in the world's physics while enabled.
// Without a Rigidbody on its object it is static and follows the transform,
// unless it is solid and convex under an object with a Rigidbody and a solid
// collider: it is then a part of that body, moving and colliding with it (a
// car's cabin and bumpers). A trigger reports colliders entering, staying in
// and leaving its volume.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    static void Reflect(TypeBuilder<Collider>& t);

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    // The Rigidbody that moves it: on its own object or, for a part, above it; or null.
    Rigidbody* attachedRigidbody() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Rebuilds the Bullet side before the next step or query (shape settings changed).
    void Invalidate();
    // The shape for an object of this lossy scale; null (after an error line) when unusable.
    virtual std::unique_ptr<ColliderShape> CreateShape(const glm::vec3& scale) const = 0;
    // Where the shape sits in its object's local axes.
    virtual glm::vec3 shapeCenter() const { return glm::vec3(0.0f); }
    // True when the shape's data changed behind the collider's back (a mesh edited in place).
    virtual bool shapeOutdated() const { return false; }

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class CharacterController;

    bool isTrigger_ = false;
    bool dirty_ = true;
    std::unique_ptr<ColliderBody> body_;
};

}  // namespace wt
