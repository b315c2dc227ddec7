#pragma once
#include "platform/engine/Engine.h"

namespace washtown {

// A short-lived effect that removes its own object after `timeToDestroy` seconds of game time.
class DestroyAfterTimeParticle : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<DestroyAfterTimeParticle>& t);

    float timeToDestroy = 0.8f;

protected:
    void Start() override { StartRoutine(C_DestroyAfterTime()); }

private:
    wt::Routine C_DestroyAfterTime();
};

}  // namespace washtown
