#pragma once
#include "platform/engine/Engine.h"

namespace wt {

class EnterExitPlayer;
class EnterExitVehicle;

// Who got in or out of what.
struct VehicleHandover {
    EnterExitPlayer* player = nullptr;
    EnterExitVehicle* vehicle = nullptr;
};

// The enter/exit package's hand-over between the walking character and a vehicle.
struct EnterExit {
    // Carries the character on the vehicle's seat, hides it, makes the
    // vehicle's camera the live one and raises onPlayerEnteredVehicle. False
    // (nothing changes) when either side is missing or the player already sits.
    static bool GetIn(EnterExitPlayer* player, EnterExitVehicle* vehicle);
    // Only at or below the vehicle's exit speed limit: puts the character at
    // the get-out point, shows it, gives the camera back to it and raises
    // onPlayerExitedVehicle. False, with nothing changed, otherwise.
    static bool GetOut(EnterExitPlayer* player);

    // The package's global notifications, one pair per world.
    struct Notifications {
        GameEvent<VehicleHandover> onPlayerEnteredVehicle;
        GameEvent<VehicleHandover> onPlayerExitedVehicle;
    };
    static Notifications& notifications();
};

}  // namespace wt
