#include "platform/vehicle/VehicleController.h"

#include "platform/engine/Reflection.h"
#include "platform/physics/Rigidbody.h"

namespace wt {

WT_REGISTER_COMPONENT(VehicleController);

Rigidbody* VehicleController::rigidbody() const { return GetComponent<Rigidbody>(); }

}  // namespace wt
