/*
 * Compares the heights of the car, the walker and the washer with one limit every frame, and moves
 * a body found below it back to a point in the scene. The three checks are independent of each
 * other, but none runs until both managers exist.
 */
#include "gameplay/FallRecovery.h"

#include "characters/VehicleEnterExit.h"
#include "gameplay/ControllerManager.h"
#include "gameplay/GamePlayManager.h"
#include "missions/Mission.h"
#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_COMPONENT(FallRecovery);

void FallRecovery::Reflect(wt::TypeBuilder<FallRecovery>& t) { t.Field("lowestHeight", &FallRecovery::lowestHeight); }

// A null or inactive body does not count as fallen. The comparison is strict: at the default limit
// a body at y = -20 stays, one at y = -20.5 is put back.
bool FallRecovery::Fell(const wt::GameObject* body) const {
    return body && body->activeInHierarchy() && body->transform().position().y < lowestHeight;
}

void FallRecovery::Update() {
    ControllerManager* controller = ControllerManager::instance.get();
    const GamePlayManager* gameplay = GamePlayManager::instance.get();
    if (!controller || !gameplay) return;
    if (VehicleEnterExit* car = controller->activePlayerVehicle.get(); car && Fell(&car->gameObject()) && gameplay->vehicleSpawnPoint) {
        const wt::Transform& spawn = gameplay->vehicleSpawnPoint->transform();
        car->transform().SetPosition(spawn.position());
        car->transform().SetRotation(spawn.rotation());
        // Moving the transform does not take away the speed gained in the fall, so the car is
        // stopped as well.
        controller->StopCar();
        wt::Log::Warning("FallRecovery: the car left the town; it is back at its spawn point");
    }
    // While the player drives, the walker is not checked; the car's check above covers the trip.
    if (!controller->playerIsInVehicle && Fell(controller->TpsTransform()) && gameplay->playerSpawnPoint) {
        controller->UpdatePlayerTransform(true, gameplay->playerSpawnPoint.get());
        wt::Log::Warning("FallRecovery: the player left the town; back at the spawn point");
    }
    const Mission* job = gameplay->activeMission.get();
    if (Fell(controller->fpsTransform.get()) && job && job->playerRePosTransform) {
        controller->UpdatePlayerTransform(false, job->playerRePosTransform.get());
        wt::Log::Warning("FallRecovery: the washer left the town; back at the washing spot");
    }
}

}  // namespace washtown
