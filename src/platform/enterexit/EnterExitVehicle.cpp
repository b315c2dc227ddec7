/*
 * Registers the vehicle component and reflects its camera, seat, get-out point and speed limit by
 * name; the seated player is not reflected, and EnterExit sets it.
 */
#include "platform/enterexit/EnterExitVehicle.h"

#include "platform/enterexit/EnterExitPlayer.h"

namespace wt {

WT_REGISTER_COMPONENT(EnterExitVehicle);

EnterExitPlayer* EnterExitVehicle::player() const { return player_.get(); }

void EnterExitVehicle::Reflect(TypeBuilder<EnterExitVehicle>& t) {
    t.Field("vehicleCamera", &EnterExitVehicle::vehicleCamera)
        .Field("seat", &EnterExitVehicle::seat)
        .Field("getOutPoint", &EnterExitVehicle::getOutPoint)
        .Field("exitSpeedLimit", &EnterExitVehicle::exitSpeedLimit);
}

}  // namespace wt
