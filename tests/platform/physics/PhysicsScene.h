#pragma once
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/HeadlessWorld.h"

namespace washtown::testing {

inline constexpr float kStep = 0.02f;  // one frame is one physics step

// Counts the trigger calls its object receives, and who they were about.
struct ContactCounter : wt::Component {
    void OnTriggerEnter(wt::Collider& other) override { ++enters, last = &other; }
    void OnTriggerStay(wt::Collider& other) override { ++stays, last = &other; }
    void OnTriggerExit(wt::Collider& other) override { ++exits, last = &other; }
    int enters = 0;
    int stays = 0;
    int exits = 0;
    wt::Collider* last = nullptr;
    void Reset() { enters = stays = exits = 0, last = nullptr; }
};

// A headless world with helpers for building small physics scenes inline.
class PhysicsScene : public HeadlessWorld {
protected:
    void Steps(int n) { Frames(n, kStep); }

    wt::BoxCollider& Box(const char* name, const glm::vec3& position, const glm::vec3& size) {
        wt::GameObject& object = world.CreateObject(name);
        object.transform().SetPosition(position);
        auto& box = object.AddComponent<wt::BoxCollider>();
        box.SetSize(size);
        return box;
    }

    // A floating ball: a dynamic body without gravity.
    wt::Rigidbody& Ball(const char* name, const glm::vec3& position, float radius = 0.25f) {
        wt::GameObject& object = world.CreateObject(name);
        object.transform().SetPosition(position);
        object.AddComponent<wt::SphereCollider>().SetRadius(radius);
        auto& body = object.AddComponent<wt::Rigidbody>();
        body.SetUseGravity(false);
        return body;
    }
};

}  // namespace washtown::testing
