/*
 * Registers the wheel component and reflects its five set-up fields; the values that a physics
 * step writes are left out.
 */
#include "platform/vehicle/VehicleWheel.h"

namespace wt {

WT_REGISTER_COMPONENT(VehicleWheel);

void VehicleWheel::Reflect(TypeBuilder<VehicleWheel>& t) {
    t.Field("radius", &VehicleWheel::radius)
        .Field("steers", &VehicleWheel::steers)
        .Field("driven", &VehicleWheel::driven)
        .Field("handbrake", &VehicleWheel::handbrake)
        .Field("model", &VehicleWheel::model);
}

}  // namespace wt
