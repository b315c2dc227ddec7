#pragma once
#include "platform/engine/Engine.h"

namespace wt {

class Rigidbody;

// The vehicle physics package's controller on a vehicle's root object. So far
// it carries what checkpoints and the controller manager reach: the body it drives.
class VehicleController : public Component {
public:
    // The Rigidbody on the controller's object, or null.
    Rigidbody* rigidbody() const;
};

}  // namespace wt
