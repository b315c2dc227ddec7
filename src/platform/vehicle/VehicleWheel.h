#pragma once
#include "platform/engine/Engine.h"

namespace wt {

// One wheel of a vehicle, on a child object placed where the wheel's
// suspension is mounted (its centre with the spring fully extended). The
// vehicle's controller casts a ray down from here every physics step.
class VehicleWheel : public Component {
public:
    static void Reflect(TypeBuilder<VehicleWheel>& t);

    float radius = 0.34f;
    bool steers = false;     // front wheels
    bool driven = false;     // the engine turns it
    bool handbrake = false;  // the handbrake locks it (rear wheels)
    Ref<GameObject> model;   // the visible wheel, moved with the spring and spun

    // What the last physics step found, for the controller and the model.
    bool grounded = false;
    float compression = 0.0f;     // metres the spring is pushed in
    float steerAngle = 0.0f;      // degrees, positive to the right
    float spinAngle = 0.0f;       // degrees rolled so far
    float slip = 0.0f;            // sideways speed at the tyre, m/s
};

}  // namespace wt
