#pragma once
#include "platform/engine/Engine.h"

namespace washtown {

// A body that leaves the town (off a quay into the water, past the ground's
// edge) would fall for ever with no way back. Below `lowestHeight` it is put
// back where play goes on: the walker at the player's spawn point, the car at
// the vehicle's, the washer at the running job's washing spot.
class FallRecovery : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<FallRecovery>& t);

    float lowestHeight = -20.0f;

protected:
    void Update() override;

private:
    bool Fell(const wt::GameObject* body) const;
};

}  // namespace washtown
