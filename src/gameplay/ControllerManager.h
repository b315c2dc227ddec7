#pragma once
#include "data/Enums.h"
#include "platform/engine/Engine.h"
#include "platform/paint/ShowerMode.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/vehicle/VehicleController.h"

namespace washtown {

class Shower;
class TaskStatusUI;

// Switches the player between walking, driving and washing and follows the
// running mission. So far it carries what missions, checkpoints and the
// spray call on it.
class ControllerManager : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<ControllerManager>& t);

    static inline wt::InstanceOf<ControllerManager> instance;

    void SwitchToFPS() { currentMode = Enums::PlayerMode::FPS; }
    void SwitchToTPS() { currentMode = Enums::PlayerMode::TPS; }
    void SetActiveControls(bool setActive) { controlsActive = setActive; }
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

    Enums::PlayerMode currentMode = Enums::PlayerMode::TPS;
    bool controlsActive = true;
    float taskProgress = 0.0f;
    bool playerIsInVehicle = false;
    bool toggleFire = false;  // the washer sprays while it is set
    wt::ShowerMode showerMode = wt::ShowerMode::Horizontal;
    wt::Ref<wt::Toggle> toggle_Fire;
    wt::Ref<wt::Button> button_FlipShower;
    wt::Ref<TaskStatusUI> taskStatusUI;
    wt::Ref<Shower> fpsShower;  // the nozzle of the washer being held
    // The controller of the vehicle the player uses in this scene.
    wt::Ref<wt::VehicleController> activeVehicleController;

protected:
    void Awake() override;
    void Start() override;

private:
    wt::Routine C_StopCar(wt::Ref<wt::Rigidbody> body);

    wt::ScopedConnection progressListener_;
    wt::ScopedConnection fireListener_;
    wt::ScopedConnection flipListener_;
};

}  // namespace washtown
