#pragma once
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/enterexit/EnterExitVehicle.h"
#include "platform/navigation/MapIcon.h"
#include "platform/vehicle/VehicleController.h"

namespace washtown {

class CarEnterTrigger;

// A drivable vehicle's getting in and getting out: an animated driver figure
// plays the boarding or leaving, the enter/exit package hands the player over,
// and the vehicle is given or denied control and engine. Boarding and leaving
// each take 5 seconds of game time.
class VehicleEnterExit : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<VehicleEnterExit>& t);

    enum class DoorState { Idle = 0, Open = 1, Close = 2 };

    struct Event {
        wt::GameEvent<> onPlayerEnterTrigger;
        wt::GameEvent<> onPlayerExitTrigger;
        wt::GameEvent<> onPlayerSitsIn;
        wt::GameEvent<> onPlayerGetsOut;
    };

    // Does nothing while the player sits in the vehicle; a second call while
    // boarding starts a second boarding.
    void EnterVehicle();
    // Does nothing unless the player sits in the vehicle.
    void ExitVehicle();
    void SetLeftDoorState(DoorState state);

    int VehicleId() const { return vehicleId; }
    bool PlayerIsInVehicle() const { return playerIsInVehicle; }
    wt::EnterExitVehicle* BcgEnterExitVehicle() const { return bcgEnterExitVehicle.get(); }
    wt::GameObject* GetOutPosition() const { return getOutPosition.get(); }

    wt::Ref<CarEnterTrigger> carEnterTriggerComponent;
    wt::Ref<wt::EnterExitVehicle> enterExitVehicle;
    wt::Ref<wt::VehicleController> rccCarControl;
    int vehicleId = 0;
    wt::Ref<wt::Animator> leftDoorAnimator;
    wt::Ref<wt::GameObject> exitTransform;
    wt::Ref<wt::GameObject> enterTransform;
    wt::Ref<wt::GameObject> getOutPosition;
    wt::Ref<wt::GameObject> exitPlayer;
    wt::Ref<wt::GameObject> enterPlayer;
    wt::Ref<CarEnterTrigger> enterExitTrigger;
    wt::Ref<wt::EnterExitVehicle> bcgEnterExitVehicle;
    wt::Ref<wt::MapIcon> minimapIcon;
    bool playerIsInVehicle = false;
    Event events;

protected:
    void Awake() override;
    void Start() override;

private:
    wt::Routine C_Start();
    wt::Routine C_EnterVehicle();
    wt::Routine C_ExitVehicle();
    wt::EnterExitPlayer* StandingPlayer() const;
    wt::EnterExitPlayer* LeavingPlayer() const;
    void SetMapIconVisible(bool visible) const;
};

}  // namespace washtown
