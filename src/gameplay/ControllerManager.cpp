/*
 * Moves the player between walking, washing and driving, and keeps cameras, touch controls and
 * mission widgets in step. Awake finds the components, then a routine begun in Start picks the
 * vehicle, creates a tracker and attaches the listeners in two steps. The tracker copies the
 * current body's pose each frame, and a mode switch hands that pose to the other body. Vehicle
 * notifications set playerIsInVehicle, which takes precedence over currentMode when the active
 * camera is chosen. Mission events start and reset the timer, and progress reports decide when the
 * skip button appears.
 */
#include "gameplay/ControllerManager.h"

#include "ads/RewardAdWait.h"
#include "ads/RewardedVideoAdPopupUI.h"
#include "analytics/FirebaseManager.h"
#include "characters/CharacterContainer.h"
#include "characters/TextPrinter.h"
#include "characters/VehicleEnterExit.h"
#include "data/GameSettings.h"
#include "data/PlayerPrefKeys.h"
#include "data/SoundManager.h"
#include "gameplay/GamePlayManager.h"
#include "missions/Mission.h"
#include "missions/Timer.h"
#include "platform/engine/Reflection.h"
#include "platform/input/Input.h"
#include "platform/input/TouchButton.h"
#include "platform/input/TouchJoystick.h"
#include "platform/input/TouchLookPad.h"
#include "platform/navigation/Minimap.h"
#include "platform/navigation/NavigatorPlayer.h"
#include "platform/navigation/RoadNavigator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/Camera.h"
#include "platform/thirdperson/SpringArmCamera.h"
#include "platform/vehicle/Speedometer.h"
#include "platform/vehicle/VehicleCamera.h"
#include "ui/level/LevelCompleteUI.h"
#include "ui/level/LevelFailedUI.h"
#include "ui/level/PauseUI.h"
#include "ui/level/TaskBarUI.h"
#include "ui/level/TaskStatusUI.h"
#include "washing/FirstPersonLook.h"
#include "washing/GunInventory.h"
#include "washing/GunScript.h"
#include "washing/Shower.h"

namespace washtown {

WT_REGISTER_COMPONENT(ControllerManager);

namespace {
constexpr float kThirdPersonPitch = 10.0f;

void SetShown(wt::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// A Ref passed as it is lands in this overload, which reaches the object through its component.
// Refs that name a game object directly are therefore passed with .get(), which selects the
// overload above. Both ignore null, so callers can pass optional scene references unchecked.
template <class C>
void SetShown(const wt::Ref<C>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

void PlayClick() {
    GameSettings* settings = GameSettings::Instance();
    if (SoundManager::instance && settings) SoundManager::instance->PlaySound(settings->SoundClips().buttonClick);
}

void Place(wt::GameObject& object, const glm::vec3& position, const glm::quat& rotation) {
    object.transform().SetPosition(position);
    object.transform().SetRotation(rotation);
}

float Yaw(const glm::quat& rotation) { return glm::degrees(glm::eulerAngles(rotation)).y; }
float Yaw(const wt::Transform& transform) { return transform.eulerAngles().y; }
}  // namespace

// Any theme other than 1 to 3 gives an empty prefix rather than null, so the result can be passed
// on unchecked. The strings are literals, so the pointer stays valid for the whole run.
const char* LevelStartPrefix(int themeNo) {
    switch (themeNo) {
        case 1: return "CarrierMode_";
        case 2: return "ChallengeMode_";
        case 3: return "SpecialMode_";
        default: return "";
    }
}

void ControllerManager::Dialogues::Reflect(wt::RecordBuilder<Dialogues>& r) {
    r.Field("pausePanel", &Dialogues::pausePanel)
        .Field("failPanel", &Dialogues::failPanel)
        .Field("completePanel", &Dialogues::completePanel)
        .Field("rewardedVideoAdPopup", &Dialogues::rewardedVideoAdPopup);
}

void ControllerManager::UI::Reflect(wt::RecordBuilder<UI>& r) {
    r.Field("offscreenIndicaotrPanel", &UI::offscreenIndicaotrPanel)
        .Field("image_Crosshair", &UI::image_Crosshair)
        .Field("taskStatusUI", &UI::taskStatusUI)
        .Field("taskBarContainer", &UI::taskBarContainer)
        .Field("cf2Controls", &UI::cf2Controls)
        .Field("toggle_Fire", &UI::toggle_Fire)
        .Field("button_SkipLevel", &UI::button_SkipLevel)
        .Field("button_ExitVehicle", &UI::button_ExitVehicle)
        .Field("button_EnterVehicle", &UI::button_EnterVehicle)
        .Field("button_SwitchToFPS", &UI::button_SwitchToFPS)
        .Field("button_SwitchToTPS", &UI::button_SwitchToTPS)
        .Field("button_Pause", &UI::button_Pause)
        .Field("cf2_LooktrackPad", &UI::cf2_LooktrackPad)
        .Field("cf2_Joystick", &UI::cf2_Joystick)
        .Field("cf2_Button_Fire", &UI::cf2_Button_Fire)
        .Field("cf2_Button_Jump", &UI::cf2_Button_Jump)
        .Field("cf2_Button_Crouch", &UI::cf2_Button_Crouch)
        .Field("cf2_Button_ChangeWeapon", &UI::cf2_Button_ChangeWeapon)
        .Field("button_FlipShower", &UI::button_FlipShower)
        .Field("minimap", &UI::minimap)
        .Field("taskBar", &UI::taskBar)
        .Field("dialogues", &UI::dialogues);
}

// The names OnMissionStart and OnMissionComplete are bound to the OnChosen variants, which take no
// argument and look up the selected mission themselves. The handlers of the same names need a
// Mission and are reached through the gameplay manager's events instead.
void ControllerManager::Reflect(wt::TypeBuilder<ControllerManager>& t) {
    t.Field("manuallyExitingVehicle", &ControllerManager::manuallyExitingVehicle)
        .Field("rewardAdWait", &ControllerManager::rewardAdWait)
        .Field("vehiclesContainer", &ControllerManager::vehiclesContainer)
        .Field("playerContainer", &ControllerManager::playerContainer)
        .Field("fpsTransform", &ControllerManager::fpsTransform)
        .Field("fpsCamera", &ControllerManager::fpsCamera)
        .Field("tpsCamera", &ControllerManager::tpsCamera)
        .Field("rccCamera", &ControllerManager::rccCamera)
        .Field("rccCameraComponent", &ControllerManager::rccCameraComponent)
        .Field("tpsVCamera", &ControllerManager::tpsVCamera)
        .Field("timer", &ControllerManager::timer)
        .Field("enableCrosshair", &ControllerManager::enableCrosshair)
        .Field("ui", &ControllerManager::ui)
        .Field("activePlayerVehicle", &ControllerManager::activePlayerVehicle)
        .Field("activeVehicleController", &ControllerManager::activeVehicleController)
        .Field("playerIsInVehicle", &ControllerManager::playerIsInVehicle)
        .Field("currentMode", &ControllerManager::currentMode)
        .Field("showerMode", &ControllerManager::showerMode)
        .Field("toggleFire", &ControllerManager::toggleFire)
        .Event("onPlayerGetsInVehicle", &ControllerManager::events, &Event::onPlayerGetsInVehicle)
        .Event("onPlayerGetsOutVehicle", &ControllerManager::events, &Event::onPlayerGetsOutVehicle)
        .Event("onSwitchToTPSMode", &ControllerManager::events, &Event::onSwitchToTPSMode)
        .Event("onSwitchToFPSMode", &ControllerManager::events, &Event::onSwitchToFPSMode)
        .Event("onPlayerNearVehicleDoor", &ControllerManager::events, &Event::onPlayerNearVehicleDoor)
        .Method("SwitchToFPS", &ControllerManager::SwitchToFPS)
        .Method("SwitchToTPS", &ControllerManager::SwitchToTPS)
        .Method("SavePlayerAndVehiclePosition", &ControllerManager::SavePlayerAndVehiclePosition)
        .Method("SetActiveControls", &ControllerManager::SetActiveControls)
        .Method("SetActiveTaskBar", &ControllerManager::SetActiveTaskBar)
        .Method("SetActiveOffscreenTargets", &ControllerManager::SetActiveOffscreenTargets)
        .Method("SetActivePlayerAndCameras", &ControllerManager::SetActivePlayerAndCameras)
        .Method("ExitFromVehicle", &ControllerManager::ExitFromVehicle)
        .Method("StopCar", &ControllerManager::StopCar)
        .Method("OnMissionStart", &ControllerManager::OnChosenMissionStart)
        .Method("OnMissionComplete", &ControllerManager::OnChosenMissionComplete)
        .Method("UpdateTaskProgress", &ControllerManager::UpdateTaskProgress)
        .Method("OnClickSkipLevelButton", &ControllerManager::OnClickSkipLevelButton)
        .Method("OnToggleFire", &ControllerManager::OnToggleFire)
        .Method("OnClickFlipShower", &ControllerManager::OnClickFlipShower)
        .Method("OnPause", &ControllerManager::OnPause)
        .Method("OnResume", &ControllerManager::OnResume);
}

wt::GameObject* ControllerManager::TpsTransform() const {
    return playerContainer ? playerContainer->PlayerTransform() : nullptr;
}

// Riding is tested first because entering a vehicle leaves currentMode as it was. The result is
// null when the scene lacks the camera in question.
wt::Camera* ControllerManager::ActiveCamera() const {
    if (playerIsInVehicle) return rccCamera.get();
    return currentMode == Enums::PlayerMode::FPS ? fpsCamera.get() : tpsCamera.get();
}

void ControllerManager::Awake() {
    instance = this;
    // A camera already assigned is kept; the search below the player container is only a fallback.
    if (!tpsVCamera && playerContainer) tpsVCamera = playerContainer->GetComponentInChildren<wt::SpringArmCamera>(true);
    // Without a washing body both pointers stay null, and the code that uses them checks for that.
    if (fpsTransform) {
        fpsMouseLook = fpsTransform->GetComponent<FirstPersonLook>();
        fpsInventory = fpsTransform->GetComponent<GunInventory>();
    }
    printer = GetComponent<TextPrinter>();
    // The running mission reports its progress every frame.
    listeners_.emplace_back(Mission::ProgressReported().AddListener([this](float progress) { UpdateTaskProgress(progress); }));
}

void ControllerManager::Start() { StartRoutine(C_FirstFrame()); }

void ControllerManager::OnDestroy() {
    // These two connections belong to notifications that live longer than this component, so they
    // are cut by hand here.
    enteredConnection_.Disconnect();
    exitedConnection_.Disconnect();
}

// Two steps a frame apart: the second hears the gameplay manager, whose
// first-frame routine has by then placed player and vehicle.
wt::Routine ControllerManager::C_FirstFrame() {
    // Has to come before WireVehicle, which attaches its listeners to the vehicle chosen here.
    ChooseVehicle();
    // A separate object keeps the player's pose available while either body is hidden.
    playerTracker = &wt::GameObject::Create("Player Tracker");
    playerTracker->AddComponent<wt::NavigatorPlayer>();
    // Gives the tracker a pose at once, so a mode switch before the first Update already starts
    // from the body's place.
    FollowWithTracker();
    // The notifications outlive scenes: a listener holds the manager weakly.
    wt::Ref<ControllerManager> self = this;
    wt::EnterExit::Notifications& notifications = wt::EnterExit::notifications();
    enteredConnection_ = notifications.onPlayerEnteredVehicle.AddListener([self](wt::VehicleHandover) {
        if (self) self->OnPlayerEnteredVehicle();
    });
    exitedConnection_ = notifications.onPlayerExitedVehicle.AddListener([self](wt::VehicleHandover) {
        if (self) self->OnPlayerExitedVehicle();
    });
    WireVehicle();
    WireButtons();
    listeners_.emplace_back(events.onPlayerGetsInVehicle.AddListener([this] {
        SetActiveControls(false);
        SetShown(ui.button_ExitVehicle, true);
    }));
    listeners_.emplace_back(events.onPlayerGetsOutVehicle.AddListener([this](bool enableControls) {
        SetActiveControls(enableControls);
        SetShown(ui.button_ExitVehicle, false);
    }));
    // Set before the wait, so it is already true while the timer, pause and mission listeners of
    // the second step are still missing.
    wired_ = true;
    co_await wt::NextFrame{};

    if (timer) {
        listeners_.emplace_back(timer->events.onTimerStart.AddListener([] {}));
        listeners_.emplace_back(timer->events.onTimerReset.AddListener([](const Timer::TimerTime&) {}));
    }
    if (ui.toggle_Fire) {
        listeners_.emplace_back(ui.toggle_Fire->onValueChanged.AddListener([this](bool isOn) { OnToggleFire(isOn); }));
        toggleFire = ui.toggle_Fire->isOn;  // a tap in the first frame came before this listener
    }
    if (PauseUI* pause = ui.dialogues.pausePanel.get()) {
        listeners_.emplace_back(pause->Events().onPause.AddListener([this] { OnPause(); }));
        listeners_.emplace_back(pause->Events().onResume.AddListener([this] { OnResume(); }));
    }
    if (ui.button_SkipLevel)
        listeners_.emplace_back(ui.button_SkipLevel->onClick.AddListener([this] { OnClickSkipLevelButton(); }));
    // Only a gameplay scene's controller counts a level start; the sandboxes have no gameplay manager.
    if (GamePlayManager::instance) {
        SubscribeToMissions();
        LogLevelStart();
    }
    ApplySettings();
}

// Rebuilds the vehicle list and makes exactly one of them the active vehicle, replacing any
// assigned earlier. If the selected id is 7 and the container holds only 1, 2 and 3, an error is
// logged and the first in the list is used.
void ControllerManager::ChooseVehicle() {
    if (!vehiclesContainer) return;  // a sandbox names its one vehicle itself
    playerVehicles.clear();
    for (VehicleEnterExit* vehicle : vehiclesContainer->GetComponentsInChildren<VehicleEnterExit>(true))
        playerVehicles.emplace_back(vehicle);
    GameSettings* settings = GameSettings::Instance();
    // Without settings, id 1 is looked for.
    const int selected = settings ? settings->Selections().vehicleSelection.vehicleID : 1;
    activePlayerVehicle.reset();
    for (const auto& vehicle : playerVehicles)
        if (vehicle && vehicle->VehicleId() == selected) {
            // The search ends at the first match, so with a duplicate id the earlier vehicle in
            // the list wins.
            activePlayerVehicle = vehicle;
            break;
        }
    if (!activePlayerVehicle) {
        wt::Log::Error("Vehicle with Selected Vehicle id not found in Vehicles Container, make sure there is one with that id");
        // An empty container leaves activePlayerVehicle null; WireVehicle and the button reactions
        // then do nothing.
        if (playerVehicles.empty()) return;
        // Without a vehicle the player could neither drive nor wire the vehicle buttons.
        activePlayerVehicle = playerVehicles.front();
        wt::Log::Warning("ControllerManager: using vehicle " + std::to_string(activePlayerVehicle->VehicleId()) +
                         " instead of the selected " + std::to_string(selected));
    }
    // Only the chosen vehicle is activated here; the others keep the state they had.
    activePlayerVehicle->gameObject().SetActive(true);
}

void ControllerManager::WireVehicle() {
    VehicleEnterExit* vehicle = activePlayerVehicle.get();
    if (!vehicle) return;
    // A controller that is already assigned takes precedence over the vehicle's own.
    if (!activeVehicleController) activeVehicleController = vehicle->rccCarControl;
    wt::GameObject* camera = rccCameraComponent ? &rccCameraComponent->gameObject() : nullptr;
    if (wt::EnterExitVehicle* side = vehicle->BcgEnterExitVehicle(); side && camera) side->vehicleCamera = camera;
    // The pedals' speedometer rides with the vehicle camera and reads the vehicle it follows.
    if (camera)
        for (wt::Speedometer* speedometer : camera->GetComponentsInChildren<wt::Speedometer>(true))
            speedometer->vehicle = activeVehicleController;
    listeners_.emplace_back(vehicle->events.onPlayerEnterTrigger.AddListener([this] {
        // During a conversation the enter button stays hidden even at the door. With no gameplay
        // manager the first test is already true, so the button appears there without a
        // conversation check.
        if (!GamePlayManager::instance || !GamePlayManager::instance->InConversation()) SetShown(ui.button_EnterVehicle, true);
    }));
    listeners_.emplace_back(vehicle->events.onPlayerExitTrigger.AddListener([this] { SetShown(ui.button_EnterVehicle, false); }));
}

// Attaches the reactions to the on-screen buttons. The helper skips a button the scene doesn't
// have, so a layout may leave some out. The vehicle reactions read activePlayerVehicle when
// pressed, not when wired, so they follow a later change of vehicle.
void ControllerManager::WireButtons() {
    auto wire = [this](const wt::Ref<wt::Button>& button, auto reaction) {
        if (button) listeners_.emplace_back(button->onClick.AddListener(reaction));
    };
    wire(ui.button_SwitchToFPS, [this] { SwitchToFPS(); });
    wire(ui.button_SwitchToTPS, [this] { SwitchToTPS(); });
    wire(ui.button_ExitVehicle, [this] {
        if (activePlayerVehicle) activePlayerVehicle->ExitVehicle();
    });
    wire(ui.button_EnterVehicle, [this] {
        if (activePlayerVehicle) activePlayerVehicle->EnterVehicle();
        // Hidden on the press itself rather than waiting for the door trigger's exit event.
        SetShown(ui.button_EnterVehicle, false);
    });
    wire(ui.button_Pause, [this] {
        if (ui.dialogues.pausePanel) ui.dialogues.pausePanel->PauseGame();
    });
    wire(ui.button_FlipShower, [this] { OnClickFlipShower(); });
}

// Must be called only while a gameplay manager exists, since the instance is dereferenced without
// a check; C_FirstFrame tests it first.
void ControllerManager::SubscribeToMissions() {
    GamePlayManager& gameplay = *GamePlayManager::instance;
    // The minimap draws the route of the town's navigator, which lives in the other scene.
    if (ui.minimap && gameplay.navigator) ui.minimap->navigator = gameplay.navigator;
    GamePlayManager::Event& missionEvents = gameplay.Events();
    listeners_.emplace_back(missionEvents.onMissionStart.AddListener([this](Mission& m) { OnMissionStart(m); }));
    listeners_.emplace_back(missionEvents.onMissionAbort.AddListener([this](Mission& m) { OnMissionAbort(m); }));
    listeners_.emplace_back(missionEvents.onMissionComplete.AddListener([this](Mission& m) { OnMissionComplete(m); }));
}

// Reports the chosen washer and vehicle, then the level start. The level number is a stored
// running count of starts across all themes, not the number of the selected level: with nothing
// stored, the first start under theme 2 logs ChallengeMode_, Level_ and 1, and a next one under
// theme 1 logs CarrierMode_, Level_ and 2.
void ControllerManager::LogLevelStart() {
    GameSettings* settings = GameSettings::Instance();
    if (!settings) return;
    const Selections& selections = settings->Selections();
    FirebaseManager* analytics = FirebaseManager::Instance();
    analytics->LogFirebaseEvent("Inventory_", "Gun_", selections.weaponSelection.weaponID);
    analytics->LogFirebaseEvent("Inventory_", "Car_", selections.vehicleSelection.vehicleID);
    const int started = wt::PrefsStore::GetInt(PlayerPrefKeys::playedLevelIndex, 0) + 1;
    wt::PrefsStore::SetInt(PlayerPrefKeys::playedLevelIndex, started);
    analytics->LogFirebaseEvent(LevelStartPrefix(selections.levelSelection.themeNo), "Level_", started);
}

void ControllerManager::ApplySettings() {
    GameSettings* settings = GameSettings::Instance();
    if (!settings) return;
    const Configurations& configurations = settings->Configurations();
    // The crosshair belongs to washing; walking and driving never show it.
    SetShown(ui.image_Crosshair, configurations.playerConfig.useCrosshair && currentMode == Enums::PlayerMode::FPS);
    // Both values are copied into fields, so SwitchModeTo can apply the one for the new mode
    // without going back to the settings.
    trackPadSensitivityFPS = configurations.settingsConfig.trackPadSensitivityFPS;
    trackPadSensitivityTPS = configurations.settingsConfig.trackPadSensitivityTPS;
    SetLookSensitivity(trackPadSensitivityTPS);
}

// Sets the look pad and the input system to the same value. Without a look pad neither is touched.
void ControllerManager::SetLookSensitivity(float sensitivity) {
    if (!ui.cf2_LooktrackPad) return;
    ui.cf2_LooktrackPad->touchSensitivity = sensitivity;
    wt::Input::SetTouchSensitivity(sensitivity);
}

void ControllerManager::Update() { FollowWithTracker(); }

// Driving, the character rides inside the vehicle, so the tracker follows the vehicle.
void ControllerManager::FollowWithTracker() {
    wt::GameObject* body = currentMode == Enums::PlayerMode::FPS ? fpsTransform.get() : TpsTransform();
    if (!playerTracker || !body) return;
    Place(*playerTracker, body->transform().position(), body->transform().rotation());
}

// Turns the walking camera to the given yaw in degrees and resets its pitch to the fixed 10, so
// any tilt the player had set is lost on each call.
void ControllerManager::SetThirdPersonCamera(float yaw) {
    if (!playerContainer || !playerContainer->ThirdPersonController()) return;
    playerContainer->ThirdPersonController()->cameraYaw = yaw;
    playerContainer->ThirdPersonController()->cameraPitch = kThirdPersonPitch;
}

// Also switches tpsVCamera, unlike the reflected SetActivePlayerAndCameras, which leaves that one
// alone.
void ControllerManager::SetPlayerAndCamerasActive(bool active) {
    SetShown(TpsTransform(), active);
    SetShown(tpsVCamera, active);
    SetShown(tpsCamera, active);
}

// Hides one body and brings up the other at the tracker's position. Callers go through SwitchToFPS
// or SwitchToTPS, which also set the washing buttons; calling this directly would leave those
// buttons as they were.
void ControllerManager::SwitchModeTo(Enums::PlayerMode newMode) {
    // Taken from the tracker before either body changes. Without a tracker the new body starts at
    // the origin with no rotation.
    const glm::vec3 at = playerTracker ? playerTracker->transform().position() : glm::vec3(0.0f);
    const glm::quat facing = playerTracker ? playerTracker->transform().rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (newMode == Enums::PlayerMode::FPS) {
        SetPlayerAndCamerasActive(false);
        if (fpsTransform) {
            // Only the position is copied to the washing body; the heading is passed to its look
            // component as the wanted yaw.
            fpsTransform->transform().SetPosition(at);
            if (fpsMouseLook) fpsMouseLook->SetWantedYaw(Yaw(facing));
            fpsTransform->SetActive(true);
            // Sent after activation, while the way back to walking sends its message before
            // deactivation, so the body is active for both messages.
            fpsTransform->SendMessage("SM_EnableGun");
        }
        SetShown(ui.image_Crosshair, enableCrosshair);
        SetLookSensitivity(trackPadSensitivityFPS);
        events.onSwitchToFPSMode.Invoke();
    } else if (newMode == Enums::PlayerMode::TPS) {
        if (fpsTransform) {
            fpsTransform->SendMessage("SM_DisableGun");
            fpsTransform->SetActive(false);
        }
        // Placed while still hidden, so the character doesn't show up for a moment at the spot
        // where it was last left.
        if (wt::GameObject* character = TpsTransform()) Place(*character, at, facing);
        SetPlayerAndCamerasActive(true);
        SetThirdPersonCamera(Yaw(facing));
        SetShown(ui.image_Crosshair, false);
        SetLookSensitivity(trackPadSensitivityTPS);
        events.onSwitchToTPSMode.Invoke();
    }
    // Assigned after the switch events, so a listener that reads currentMode or ActiveCamera
    // during the event still gets the previous mode.
    currentMode = newMode;
}

void ControllerManager::SwitchToFPS() {
    ShowWashingControls(true);
    SwitchModeTo(Enums::PlayerMode::FPS);
}

void ControllerManager::SwitchToTPS() {
    ShowWashingControls(false);
    SwitchModeTo(Enums::PlayerMode::TPS);
}

// Washer change and crouch belong to the washing body; walking, they would do nothing.
void ControllerManager::ShowWashingControls(bool shown) {
    SetShown(ui.button_FlipShower, shown);
    SetShown(ui.toggle_Fire, shown);
    SetShown(ui.cf2_Button_ChangeWeapon, shown);
    SetShown(ui.cf2_Button_Crouch, shown);
}

// Moves one of the two bodies to a target without changing the mode. The walking character takes
// only the position, and the target's yaw goes to its camera; the washing body takes position and
// rotation, plus a wanted yaw. A null target changes nothing. The tracker picks up the move at its
// next update if that body is the current one.
void ControllerManager::UpdatePlayerTransform(bool isTPS, wt::GameObject* target) {
    if (!target) return;
    const wt::Transform& to = target->transform();
    if (isTPS) {
        if (wt::GameObject* character = TpsTransform()) character->transform().SetPosition(to.position());
        SetThirdPersonCamera(Yaw(to));
        return;
    }
    if (!fpsTransform) return;
    Place(*fpsTransform, to.position(), to.rotation());
    if (fpsMouseLook) fpsMouseLook->SetWantedYaw(Yaw(to));
}

// Places character and vehicle in order of preference: the poses saved by
// SavePlayerAndVehiclePosition, then the spawn points, then the origin for a missing spawn point.
// The saved poses replace both spawn points together.
void ControllerManager::UpdateTransformations(wt::GameObject* playerSpanwPoint, wt::GameObject* vehicleSpawnPoint) {
    glm::vec3 playerPosition = playerSpanwPoint ? playerSpanwPoint->transform().position() : glm::vec3(0.0f);
    // The quaternion takes w first, so 1, 0, 0, 0 means no rotation.
    glm::quat playerRotation = playerSpanwPoint ? playerSpanwPoint->transform().rotation() : glm::quat(1, 0, 0, 0);
    glm::vec3 vehiclePosition = vehicleSpawnPoint ? vehicleSpawnPoint->transform().position() : glm::vec3(0.0f);
    glm::quat vehicleRotation = vehicleSpawnPoint ? vehicleSpawnPoint->transform().rotation() : glm::quat(1, 0, 0, 0);
    // The flag is read but not cleared here, so the saved poses keep overriding the spawn points
    // for as long as it stays set.
    if (GameSettings* settings = GameSettings::Instance(); settings && settings->GameplayVariables().comingFromGP) {
        const GamePlayVariables& saved = settings->GameplayVariables();
        playerPosition = saved.playerPosition;
        playerRotation = saved.playerRotation;
        vehiclePosition = saved.vehiclePosition;
        vehicleRotation = saved.vehicleRotation;
    }
    // The character is placed before the vehicle check, so a missing vehicle still leaves the
    // player in the right spot.
    if (wt::GameObject* character = TpsTransform()) Place(*character, playerPosition, playerRotation);
    SetThirdPersonCamera(Yaw(playerRotation));
    if (!activePlayerVehicle) {
        wt::Log::Error("ActivePlayerVehicle is null");
        return;
    }
    Place(activePlayerVehicle->gameObject(), vehiclePosition, vehicleRotation);
}

// Stores where player and vehicle stand so that UpdateTransformations can restore them. Without
// settings or an active vehicle nothing is saved and the flag stays unchanged.
void ControllerManager::SavePlayerAndVehiclePosition() {
    GameSettings* settings = GameSettings::Instance();
    if (!settings || !activePlayerVehicle) return;
    GamePlayVariables& saved = settings->GameplayVariables();
    const wt::Transform& vehicle = activePlayerVehicle->transform();
    saved.vehiclePosition = vehicle.position();
    saved.vehicleRotation = vehicle.rotation();
    // While driving, the vehicle's out position is saved, so the player comes back standing there
    // and not inside the vehicle. Otherwise the tracker supplies the pose, whichever body is in
    // use.
    wt::GameObject* player = playerIsInVehicle ? activePlayerVehicle->GetOutPosition() : playerTracker.get();
    if (player) {
        saved.playerPosition = player->transform().position();
        saved.playerRotation = player->transform().rotation();
    }
    // Without this flag the poses saved above would be ignored when the bodies are next placed.
    saved.comingFromGP = true;
}

void ControllerManager::SetActiveControls(bool setActive) { SetShown(ui.cf2Controls.get(), setActive); }
void ControllerManager::SetActiveTaskBar(bool setActive) { SetShown(ui.taskBarContainer.get(), setActive); }
void ControllerManager::SetActiveOffscreenTargets(bool setActive) { SetShown(ui.offscreenIndicaotrPanel.get(), setActive); }

void ControllerManager::SetActivePlayerAndCameras(bool setActive) {
    SetShown(TpsTransform(), setActive);
    SetShown(tpsCamera, setActive);
}

// The flag is set before the event, so listeners that ask for the active camera already get the
// vehicle's. The listener added in C_FirstFrame then hides the touch controls and shows the exit
// button.
void ControllerManager::OnPlayerEnteredVehicle() {
    playerIsInVehicle = true;
    events.onPlayerGetsInVehicle.Invoke();
    if (playerContainer && playerContainer->PlayerScript()) playerContainer->PlayerScript()->SetActiveControls(false);
}

void ControllerManager::OnPlayerExitedVehicle() {
    playerIsInVehicle = false;
    // The event's argument tells its listeners whether to show the touch controls again. An exit
    // by the player's own button sends true; one made through ExitFromVehicle sends false, and the
    // controls stay hidden.
    events.onPlayerGetsOutVehicle.Invoke(!manuallyExitingVehicle);
    if (playerContainer && playerContainer->PlayerScript()) playerContainer->PlayerScript()->SetActiveControls(true);
    // Cleared only after the event has used it, so the next exit counts as the player's own again.
    manuallyExitingVehicle = false;
}

// Gets the player out on the game's behalf. Returning early when nobody is driving matters: the
// flag would otherwise stay set and keep the controls hidden after the next ordinary exit.
void ControllerManager::ExitFromVehicle() {
    if (!playerIsInVehicle) return;
    // Has to be set before the click, because OnPlayerExitedVehicle reads it.
    manuallyExitingVehicle = true;
    // Going through the button runs the same reaction as a real press; the direct call covers
    // scenes without that button.
    if (ui.button_ExitVehicle) ui.button_ExitVehicle->onClick.Invoke();
    else if (activePlayerVehicle) activePlayerVehicle->ExitVehicle();
}

void ControllerManager::StopCar() {
    wt::Rigidbody* body = activeVehicleController ? activeVehicleController->rigidbody() : nullptr;
    if (!body) {
        wt::Log::Warning("ControllerManager: no active vehicle body to stop");
        return;
    }
    StartRoutine(C_StopCar(body));
}

// Holds the body kinematic for one frame, then hands it back to the physics. StopCar has checked
// the body before starting this.
wt::Routine ControllerManager::C_StopCar(wt::Ref<wt::Rigidbody> body) {
    body->SetKinematic(true);
    co_await wt::NextFrame{};
    // Checked again because the vehicle may have been destroyed during the wait.
    if (body) body->SetKinematic(false);
}

void ControllerManager::OnMissionStart(Mission& mission) {
    const GamePlayManager* gameplay = GamePlayManager::instance.get();
    const Mission* active = gameplay ? gameplay->activeMission.get() : nullptr;
    float fraction = active ? active->PercentageToOpenSkipLevelPopup() : 0.0f;
    if (fraction <= 0.0f) {
        GameSettings* settings = GameSettings::Instance();
        fraction = settings ? settings->Configurations().playerConfig.skipLevelPercentage : 0.85f;
    }
    // Kept in percent, while progress arrives as a fraction: 0.85 is stored as 85, and
    // UpdateTaskProgress scales its value in the same way before comparing.
    skipLevelPercentage = 100.0f * fraction;
    if (ui.taskStatusUI) ui.taskStatusUI->Init(mission.Info().icon);
    if (timer) timer->StartTimer();
    // The task bar closes on the walk to the car; a skipped drive takes the controls again at the checkpoint.
    SetActiveControls(true);
}

Mission* ControllerManager::ChosenMission() {
    GameSettings* settings = GameSettings::Instance();
    return settings ? settings->Selections().levelSelection.taskInfo.get() : nullptr;
}

// Serves callers that have no Mission to pass, by using the one in the level selection. Nothing
// happens when none is selected.
void ControllerManager::OnChosenMissionStart() {
    if (Mission* mission = ChosenMission()) OnMissionStart(*mission);
}

void ControllerManager::OnChosenMissionComplete() {
    if (Mission* mission = ChosenMission()) OnMissionComplete(*mission);
}

void ControllerManager::UpdateTaskProgress(float progress) {
    if (ui.taskStatusUI) ui.taskStatusUI->UpdateProgress(progress);
    const GamePlayManager* gameplay = GamePlayManager::instance.get();
    if (gameplay && gameplay->activeMission && progress * 100.0f >= skipLevelPercentage)
        SetShown(ui.button_SkipLevel, true);
}

void ControllerManager::OnClickSkipLevelButton() {
    RewardedVideoAdPopupUI* prompt = ui.dialogues.rewardedVideoAdPopup.get();
    if (!prompt) {
        wt::Log::Warning("ControllerManager: no rewarded-ad prompt in the scene; the level cannot be skipped");
        return;
    }
    prompt->Open(
        [] {
            wt::Log::Info("Level Skipping...");
            // This runs later, when the prompt calls back, so the manager is looked up again
            // instead of being captured.
            if (GamePlayManager::instance) GamePlayManager::instance->AbortMission();
        },
        "SKIP LEVEL", "WATCH AD TO SKIP THIS LEVEL.", false);
}

void ControllerManager::OnMissionAbort(Mission&) {
    SwitchToTPS();
    SetShown(ui.button_SkipLevel, false);
    if (ui.taskStatusUI) ui.taskStatusUI->CloseTaskPanel();
}

// Puts the washing tools back to their resting state at once, while the complete panel waits for
// the delay in C_MissionComplete. The mode isn't switched here, unlike on abort.
void ControllerManager::OnMissionComplete(Mission&) {
    if (timer) timer->ResetTimer();
    if (ui.taskStatusUI) ui.taskStatusUI->CloseTaskPanel();
    SetShown(ui.button_SkipLevel, false);
    // With a toggle, the change goes through the widget and its listener, which keeps the picture
    // and the flag together. Without one, the handler is called directly.
    if (ui.toggle_Fire) ui.toggle_Fire->SetIsOn(false);
    else OnToggleFire(false);
    // The spray direction is held in three places: this field, the paint settings and the washer's
    // particles. They are set together here and in OnClickFlipShower so that the painted shape
    // matches the visible spray.
    showerMode = wt::ShowerMode::Horizontal;
    wt::PaintSettings::SetShowerMode(showerMode);
    if (Shower* shower = CurrentShower()) shower->FlipParticlesAngle(showerMode);
    // Without settings the panel follows after 2 seconds.
    GameSettings* settings = GameSettings::Instance();
    StartRoutine(C_MissionComplete(settings ? settings->Configurations().playerConfig.levelCompleteDelay : 2.0f));
}

wt::Routine ControllerManager::C_MissionComplete(float delay) {
    co_await wt::WaitForSeconds{delay};
    if (timer) timer->ResetTimer();
    SetShown(ui.taskBarContainer.get(), true);
    SetShown(ui.dialogues.completePanel, true);
}

// The local list leaves out the first mission while the task bar gets them all: for three missions
// it holds those at index 1 and 2. An empty list is fine, as the loop then doesn't run.
void ControllerManager::InitaializeLevelsUi(const std::vector<Mission*>& missions) {
    levelsUi_.clear();
    for (std::size_t i = 1; i < missions.size(); ++i) levelsUi_.emplace_back(missions[i]);
    if (ui.taskBar) ui.taskBar->Init(missions);
}

// Records whether the washer should fire and swaps the toggle's picture. The pictures are found by
// the exact child names On and Off, so renaming them in the scene would stop the swap. The flag is
// set even when there is no toggle.
void ControllerManager::OnToggleFire(bool isOn) {
    if (ui.toggle_Fire) {
        wt::Transform& toggle = ui.toggle_Fire->transform();
        for (int i = 0; i < toggle.childCount(); ++i) {
            wt::GameObject& child = toggle.GetChild(i)->gameObject();
            if (child.name() == "On") child.SetActive(isOn);
            if (child.name() == "Off") child.SetActive(!isOn);
        }
    }
    toggleFire = isOn;
    PlayClick();
}

// Turns the spray by switching between the two directions. With no washer in hand the field and
// the paint settings still change; only the particles are skipped.
void ControllerManager::OnClickFlipShower() {
    PlayClick();
    showerMode = showerMode == wt::ShowerMode::Horizontal ? wt::ShowerMode::Vertical : wt::ShowerMode::Horizontal;
    wt::PaintSettings::SetShowerMode(showerMode);
    if (Shower* shower = CurrentShower()) shower->FlipParticlesAngle(showerMode);
}

// Hides the off-screen markers and mutes the current washer's spray; OnResume undoes both. Neither
// touches the timer.
void ControllerManager::OnPause() {
    SetActiveOffscreenTargets(false);
    SetSprayMuted(true);
}

void ControllerManager::OnResume() {
    SetActiveOffscreenTargets(true);
    SetSprayMuted(false);
}

GunInventory* ControllerManager::FpsInventory() const { return fpsInventory.get(); }

TextPrinter* ControllerManager::Printer() const { return printer.get(); }

// Null when there is no inventory, no washer in hand or no shower on it, so callers have to check
// the result.
Shower* ControllerManager::CurrentShower() const {
    const GunScript* washer = fpsInventory ? fpsInventory->currentGun.get() : nullptr;
    return washer ? washer->shower.get() : nullptr;
}

void ControllerManager::SetSprayMuted(bool muted) const {
    const GunScript* washer = fpsInventory ? fpsInventory->currentGun.get() : nullptr;
    if (washer && washer->spray_sound_source) washer->spray_sound_source->SetMute(muted);
}

}  // namespace washtown
