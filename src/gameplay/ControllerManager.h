#pragma once
#include "data/Enums.h"
#include "platform/engine/Engine.h"
#include "platform/vehicle/VehicleController.h"

namespace washtown {

// Switches the player between walking, driving and washing and follows the
// running mission. So far it carries what missions, checkpoints and the
// spray call on it.
class ControllerManager : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<ControllerManager>& t);

    static inline wt::Ref<ControllerManager> instance;

    void SwitchToFPS() { currentMode = Enums::PlayerMode::FPS; }
    void SwitchToTPS() { currentMode = Enums::PlayerMode::TPS; }
    void SetActiveControls(bool setActive) { controlsActive = setActive; }
    // The running mission's progress, the mean cleaned fraction (may exceed 1).
    void UpdateTaskProgress(float progress) { taskProgress = progress; }
    // Takes the active vehicle's momentum: its body is kinematic for one frame.
    void StopCar();

    Enums::PlayerMode currentMode = Enums::PlayerMode::TPS;
    bool controlsActive = true;
    float taskProgress = 0.0f;
    bool playerIsInVehicle = false;
    bool toggleFire = false;  // the washer sprays while it is set
    // The controller of the vehicle the player uses in this scene.
    wt::Ref<wt::VehicleController> activeVehicleController;

protected:
    void Awake() override { instance = this; }

private:
    wt::Routine C_StopCar(wt::Ref<wt::Rigidbody> body);
};

}  // namespace washtown
