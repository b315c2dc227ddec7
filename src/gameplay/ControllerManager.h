#pragma once
#include "data/Enums.h"
#include "platform/engine/Engine.h"
#include "platform/paint/ShowerMode.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/enterexit/EnterExit.h"
#include "platform/vehicle/VehicleController.h"
#include "washing/GunInventory.h"

namespace washtown {

class CharacterContainer;
class RewardAdWait;
class Shower;
class TaskStatusUI;
class VehicleEnterExit;

// Switches the player between walking, driving and washing and follows the
// running mission. So far it carries what missions, checkpoints and the
// spray call on it.
class ControllerManager : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<ControllerManager>& t);

    static inline wt::InstanceOf<ControllerManager> instance;

    struct Event {
        wt::GameEvent<> onPlayerGetsInVehicle;
        wt::GameEvent<bool> onPlayerGetsOutVehicle;  // true: the touch controls come back
        wt::GameEvent<> onPlayerNearVehicleDoor;
    };
    Event& Events() { return events; }
    // The walking character, or null.
    wt::GameObject* TpsTransform() const;
    GunInventory* FpsInventory() const { return fpsInventory.get(); }

    void SwitchToFPS() { currentMode = Enums::PlayerMode::FPS; }
    void SwitchToTPS() { currentMode = Enums::PlayerMode::TPS; }
    // Shows or hides the touch controls of walking and washing.
    void SetActiveControls(bool setActive);
    // The running mission's progress, the mean cleaned fraction (may exceed 1).
    void UpdateTaskProgress(float progress);
    // The status panel opens when a mission starts; on completion the panel
    // closes, the spray stops and the fan goes back to horizontal.
    void OnMissionStart();
    void OnMissionComplete();
    void OnToggleFire(bool isOn);
    void OnClickFlipShower();
    // Takes the active vehicle's momentum: its body is kinematic for one frame.
    void StopCar();
    // As if the exit button were tapped; the got-out event then keeps the touch controls hidden.
    void ExitFromVehicle();

    Enums::PlayerMode currentMode = Enums::PlayerMode::TPS;
    bool controlsActive = true;
    float taskProgress = 0.0f;
    bool playerIsInVehicle = false;
    bool toggleFire = false;  // the washer sprays while it is set
    wt::ShowerMode showerMode = wt::ShowerMode::Horizontal;
    wt::Ref<wt::Toggle> toggle_Fire;
    wt::Ref<wt::Button> button_FlipShower;
    wt::Ref<TaskStatusUI> taskStatusUI;
    wt::Ref<wt::GameObject> fpsTransform;  // the first-person body: camera, look, washer inventory
    wt::Ref<GunInventory> fpsInventory;    // found on fpsTransform on creation
    // The controller of the vehicle the player uses in this scene.
    wt::Ref<wt::VehicleController> activeVehicleController;
    // The scene's rewarded-ad wait dialog, which the rewarded-ad offers use.
    wt::Ref<RewardAdWait> rewardAdWait;
    wt::Ref<VehicleEnterExit> activePlayerVehicle;
    wt::Ref<CharacterContainer> playerContainer;
    wt::Ref<wt::GameObject> rccCamera;  // handed to the active vehicle as its camera
    wt::Ref<wt::GameObject> cf2Controls;
    wt::Ref<wt::Button> button_EnterVehicle;
    wt::Ref<wt::Button> button_ExitVehicle;
    wt::Ref<wt::GameObject> playerTracker;  // follows the active body; the navigator's player marker rides on it
    bool manuallyExitingVehicle = false;
    Event events;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void WireVehicle();
    void FollowWithTracker();
    void OnPlayerEnteredVehicle();
    void OnPlayerExitedVehicle();
    void SetButtonShown(const wt::Ref<wt::Button>& button, bool shown) const;
    // The nozzle of the washer the inventory holds, or null.
    Shower* CurrentShower() const;

    wt::Connection enteredConnection_;
    wt::Connection exitedConnection_;
    wt::Routine C_StopCar(wt::Ref<wt::Rigidbody> body);

    wt::ScopedConnection progressListener_;
    wt::ScopedConnection fireListener_;
    wt::ScopedConnection flipListener_;
};

}  // namespace washtown
