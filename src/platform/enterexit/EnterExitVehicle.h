#pragma once
#include "platform/engine/Engine.h"

namespace wt {

class EnterExitPlayer;

// The enter/exit package's vehicle side, on a vehicle's root: its camera,
// the seat the character is carried on, where it gets out, and the speed up
// to which it may.
class EnterExitVehicle : public Component {
public:
    static void Reflect(TypeBuilder<EnterExitVehicle>& t);

    EnterExitPlayer* player() const;

    Ref<GameObject> vehicleCamera;  // handed over by the scene's controller; active while driven
    Ref<GameObject> seat;           // defaults to the vehicle's own object
    Ref<GameObject> getOutPoint;    // defaults to 2 m left of the vehicle
    float exitSpeedLimit = 5.0f;    // km/h

private:
    friend struct EnterExit;
    Ref<EnterExitPlayer> player_;
};

}  // namespace wt
