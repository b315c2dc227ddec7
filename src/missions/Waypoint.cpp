/*
 * Registers the waypoint component and exposes its settings and arrival event by name; it adds no
 * behaviour of its own.
 */
#include "missions/Waypoint.h"

#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_COMPONENT(Waypoint);

void Waypoint::Reflect(wt::TypeBuilder<Waypoint>& t) {
    t.Field("debug", &Waypoint::debug)
        .Field("radius", &Waypoint::radius)
        .Field("sphereCollider", &Waypoint::sphereCollider)
        .Event("onReached", &Waypoint::onReached);
}

}  // namespace washtown
