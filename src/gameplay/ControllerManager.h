#pragma once
#include <vector>

#include "data/Enums.h"
#include "platform/engine/Engine.h"
#include "platform/enterexit/EnterExit.h"
#include "platform/paint/ShowerMode.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/vehicle/VehicleController.h"

namespace wt {
class Camera;
class Minimap;
class SpringArmCamera;
class TouchButton;
class TouchJoystick;
class TouchLookPad;
class VehicleCamera;
}  // namespace wt

namespace washtown {

class CharacterContainer;
class FirstPersonLook;
class GunInventory;
class LevelCompleteUI;
class LevelFailedUI;
class Mission;
class PauseUI;
class RewardAdWait;
class RewardedVideoAdPopupUI;
class Shower;
class TaskBarUI;
class TaskStatusUI;
class TextPrinter;
class Timer;
class VehicleEnterExit;

// The manager of the controller scene: switches the player between walking,
// driving and washing, places player and vehicle, wires the in-level buttons
// and follows the running mission from its start to the level complete screen.
class ControllerManager : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<ControllerManager>& t);

    static inline wt::InstanceOf<ControllerManager> instance;

    struct Event {
        wt::GameEvent<> onPlayerGetsInVehicle;
        wt::GameEvent<bool> onPlayerGetsOutVehicle;  // true: the touch controls come back
        wt::GameEvent<> onSwitchToTPSMode;
        wt::GameEvent<> onSwitchToFPSMode;
        wt::GameEvent<> onPlayerNearVehicleDoor;
    };

    // The in-level screens; the flow carries on while one is missing.
    struct Dialogues {
        wt::Ref<PauseUI> pausePanel;
        wt::Ref<LevelFailedUI> failPanel;
        wt::Ref<LevelCompleteUI> completePanel;
        wt::Ref<RewardedVideoAdPopupUI> rewardedVideoAdPopup;
        static void Reflect(wt::RecordBuilder<Dialogues>& r);
    };

    struct UI {
        wt::Ref<wt::GameObject> offscreenIndicaotrPanel;
        wt::Ref<wt::Image> image_Crosshair;
        wt::Ref<TaskStatusUI> taskStatusUI;
        wt::Ref<wt::GameObject> taskBarContainer;
        wt::Ref<wt::GameObject> cf2Controls;
        wt::Ref<wt::Toggle> toggle_Fire;
        wt::Ref<wt::Button> button_SkipLevel;
        wt::Ref<wt::Button> button_ExitVehicle;
        wt::Ref<wt::Button> button_EnterVehicle;
        wt::Ref<wt::Button> button_SwitchToFPS;
        wt::Ref<wt::Button> button_SwitchToTPS;
        wt::Ref<wt::Button> button_Pause;
        wt::Ref<wt::TouchLookPad> cf2_LooktrackPad;
        wt::Ref<wt::TouchJoystick> cf2_Joystick;
        wt::Ref<wt::TouchButton> cf2_Button_Fire;
        wt::Ref<wt::TouchButton> cf2_Button_Jump;
        wt::Ref<wt::TouchButton> cf2_Button_Crouch;
        wt::Ref<wt::TouchButton> cf2_Button_ChangeWeapon;
        wt::Ref<wt::Button> button_FlipShower;
        wt::Ref<wt::Minimap> minimap;
        wt::Ref<TaskBarUI> taskBar;  // built from the scene's missions by `InitaializeLevelsUi`
        Dialogues dialogues;
        static void Reflect(wt::RecordBuilder<UI>& r);
    };

    Event& Events() { return events; }
    UI& Ui() { return ui; }
    // The walking character, or null.
    wt::GameObject* TpsTransform() const;
    // The vehicle camera while driving; else the first-person camera washing, the third-person one walking.
    wt::Camera* ActiveCamera() const;
    GunInventory* FpsInventory() const;
    // The one typewriter of the conversations, on the manager's own object.
    TextPrinter* Printer() const;

    void SwitchModeTo(Enums::PlayerMode newMode);
    void SwitchToFPS();
    void SwitchToTPS();
    // Puts the walking character (isTPS) or the first-person body at the target.
    void UpdatePlayerTransform(bool isTPS, wt::GameObject* target);
    // Player and vehicle at the spawn points, or where the last level's next-level button left them.
    void UpdateTransformations(wt::GameObject* playerSpanwPoint, wt::GameObject* vehicleSpawnPoint);
    void SavePlayerAndVehiclePosition();
    void SetActiveControls(bool setActive);
    void SetActiveTaskBar(bool setActive);
    void SetActiveOffscreenTargets(bool setActive);
    void SetActivePlayerAndCameras(bool setActive);
    // As if the exit button were tapped; the got-out event then keeps the touch controls hidden.
    void ExitFromVehicle();
    // Takes the active vehicle's momentum: its body is kinematic for one frame.
    void StopCar();

    void OnMissionStart(Mission& mission);
    void OnMissionComplete(Mission& mission);
    void OnMissionAbort(Mission& mission);
    // For scene data that wires a lone mission straight to the manager: the chosen task's start and end.
    void OnChosenMissionStart();
    void OnChosenMissionComplete();
    // The running mission's progress, the mean cleaned fraction (may exceed 1).
    void UpdateTaskProgress(float progress);
    void OnClickSkipLevelButton();
    // Builds the task bar's entries from position 1 on.
    void InitaializeLevelsUi(const std::vector<Mission*>& missions);
    const std::vector<wt::Ref<Mission>>& LevelsUi() const { return levelsUi_; }
    void OnToggleFire(bool isOn);
    void OnClickFlipShower();
    // The pause screen's pause and resume: the markers and the spray sound follow.
    void OnPause();
    void OnResume();
    // True once the first frame has chosen the vehicle and wired the reactions.
    bool Wired() const { return wired_; }

    bool manuallyExitingVehicle = false;
    wt::Ref<wt::GameObject> playerTracker;  // follows the active body; the navigator's player marker rides on it
    wt::Ref<FirstPersonLook> fpsMouseLook;
    wt::Ref<GunInventory> fpsInventory;  // the washers of the first-person body
    wt::Ref<TextPrinter> printer;
    std::vector<wt::Ref<VehicleEnterExit>> playerVehicles;
    float trackPadSensitivityTPS = 1.0f;
    float trackPadSensitivityFPS = 1.0f;
    float skipLevelPercentage = 85.0f;
    // The scene's rewarded-ad wait dialog, which the rewarded-ad offers use.
    wt::Ref<RewardAdWait> rewardAdWait;
    wt::Ref<wt::GameObject> vehiclesContainer;
    wt::Ref<CharacterContainer> playerContainer;
    wt::Ref<wt::GameObject> fpsTransform;
    wt::Ref<wt::Camera> fpsCamera;
    wt::Ref<wt::Camera> tpsCamera;
    wt::Ref<wt::Camera> rccCamera;
    wt::Ref<wt::VehicleCamera> rccCameraComponent;
    wt::Ref<wt::SpringArmCamera> tpsVCamera;
    wt::Ref<Timer> timer;
    bool enableCrosshair = true;
    UI ui;
    Event events;
    wt::Ref<VehicleEnterExit> activePlayerVehicle;
    // The active vehicle's controller, taken from it on the first frame unless the scene names one.
    wt::Ref<wt::VehicleController> activeVehicleController;
    bool playerIsInVehicle = false;
    Enums::PlayerMode currentMode = Enums::PlayerMode::TPS;
    wt::ShowerMode showerMode = wt::ShowerMode::Horizontal;
    bool toggleFire = false;  // the washer sprays while it is set

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The nozzle of the washer the inventory holds, or null.
    Shower* CurrentShower() const;
    void SetSprayMuted(bool muted) const;
    void ShowWashingControls(bool shown);
    wt::Routine C_FirstFrame();
    wt::Routine C_StopCar(wt::Ref<wt::Rigidbody> body);
    wt::Routine C_MissionComplete(float delay);
    void ChooseVehicle();
    void WireVehicle();
    void WireButtons();
    void SubscribeToMissions();
    void ApplySettings();
    void LogLevelStart();
    void FollowWithTracker();
    void OnPlayerEnteredVehicle();
    void OnPlayerExitedVehicle();
    void SetLookSensitivity(float sensitivity);
    void SetThirdPersonCamera(float yaw);
    void SetPlayerAndCamerasActive(bool active);
    static Mission* ChosenMission();

    bool wired_ = false;
    std::vector<wt::Ref<Mission>> levelsUi_;
    wt::Connection enteredConnection_;
    wt::Connection exitedConnection_;
    std::vector<wt::ScopedConnection> listeners_;
};

// The scene prefix of a level start by theme: "CarrierMode_", "ChallengeMode_", "SpecialMode_" or none.
const char* LevelStartPrefix(int themeNo);

}  // namespace washtown
