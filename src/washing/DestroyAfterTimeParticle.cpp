/*
 * Waits in a routine that Start launches, then has the world destroy the whole object, not just
 * this component.
 */
#include "washing/DestroyAfterTimeParticle.h"

#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_COMPONENT(DestroyAfterTimeParticle);

void DestroyAfterTimeParticle::Reflect(wt::TypeBuilder<DestroyAfterTimeParticle>& t) {
    t.Field("timeToDestroy", &DestroyAfterTimeParticle::timeToDestroy);
}

wt::Routine DestroyAfterTimeParticle::C_DestroyAfterTime() {
    // The wait counts from Start, 0.8 seconds by default.
    co_await wt::WaitForSeconds{timeToDestroy};
    gameObject().world().Destroy(gameObject());
}

}  // namespace washtown
