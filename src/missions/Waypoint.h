#pragma once
#include "platform/engine/Engine.h"
#include "platform/physics/SphereCollider.h"

namespace washtown {

// A marker of a customer's walking route: a trigger sphere tagged "WayPoint"
// that the customer meets. The customer raises `onReached` on arrival.
class Waypoint : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<Waypoint>& t);

    wt::SphereCollider* SphereCollider() const { return sphereCollider.get(); }

    bool debug = false;
    float radius = 1.0f;
    wt::Ref<wt::SphereCollider> sphereCollider;
    wt::GameEvent<> onReached;
};

}  // namespace washtown
