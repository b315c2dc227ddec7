/*
 * Hands the character over between walking and driving, changing its parent, its renderers, the
 * links between player and vehicle and the active camera together. GetIn and GetOut mirror each
 * other: both run their checks before touching anything, and both raise their event last, so
 * listeners see the finished hand-over. The notifications belong to the current world's state.
 */
#include "platform/enterexit/EnterExit.h"

#include "platform/enterexit/EnterExitPlayer.h"
#include "platform/enterexit/EnterExitVehicle.h"
#include "platform/engine/Instances.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"

namespace wt {

namespace {
constexpr glm::vec3 kDefaultGetOutOffset{-2.0f, 0.0f, 0.0f};  // beside the driver's door

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

EnterExit::Notifications& EnterExit::notifications() { return WorldState<Notifications>(); }

bool EnterExit::GetIn(EnterExitPlayer* player, EnterExitVehicle* vehicle) {
    if (!player || !vehicle) {
        Log::Warning("EnterExit: getting in needs both a player and a vehicle");
        return false;
    }
    if (player->inVehicle()) return false;
    Transform& seat = vehicle->seat ? vehicle->seat->transform() : vehicle->transform();
    Transform& character = player->transform();
    // The local pose is reset right after parenting, so the character sits exactly on the seat's
    // origin and is carried along with it.
    character.SetParent(&seat, false);
    character.localPosition = glm::vec3(0.0f);
    character.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    player->Hide();
    player->vehicle_ = vehicle;
    vehicle->player_ = player;
    if (vehicle->vehicleCamera)
        if (auto* chase = vehicle->vehicleCamera->GetComponent<VehicleCamera>()) chase->SetTarget(&vehicle->gameObject());
    SetActive(vehicle->vehicleCamera, true);
    SetActive(player->playerCamera, false);
    notifications().onPlayerEnteredVehicle.Invoke({player, vehicle});
    return true;
}

bool EnterExit::GetOut(EnterExitPlayer* player) {
    EnterExitVehicle* vehicle = player ? player->vehicle() : nullptr;
    if (!vehicle) return false;
    // A vehicle without a VehicleController has no speed to test and can be left at once. The
    // comparison is strict: with a limit of 5, a speed of 5 lets the player out and 5.1 does not.
    if (const auto* controller = vehicle->GetComponent<VehicleController>();
        controller && controller->speed() > vehicle->exitSpeedLimit)
        return false;
    Transform& character = player->transform();
    const Transform& car = vehicle->transform();
    character.SetParent(nullptr);
    if (vehicle->getOutPoint) {
        character.SetPosition(vehicle->getOutPoint->transform().position());
        character.SetRotation(vehicle->getOutPoint->transform().rotation());
    } else {
        // The offset is in the vehicle's own space, so it turns with the car. An unrotated,
        // unscaled car at (10, 0, 0) puts the character at (8, 0, 0).
        character.SetPosition(car.TransformPoint(kDefaultGetOutOffset));
        character.SetRotation(car.rotation());
    }
    player->Show();
    player->vehicle_ = nullptr;
    vehicle->player_ = nullptr;
    SetActive(vehicle->vehicleCamera, false);
    SetActive(player->playerCamera, true);
    notifications().onPlayerExitedVehicle.Invoke({player, vehicle});
    return true;
}

}  // namespace wt
