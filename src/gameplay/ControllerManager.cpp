#include "gameplay/ControllerManager.h"

#include "ads/RewardAdWait.h"
#include "characters/CharacterContainer.h"
#include "characters/VehicleEnterExit.h"
#include "missions/Mission.h"
#include "platform/engine/Reflection.h"
#include "platform/navigation/NavigatorPlayer.h"
#include "platform/physics/Rigidbody.h"
#include "ui/level/TaskStatusUI.h"
#include "washing/GunScript.h"
#include "washing/Shower.h"

namespace washtown {

WT_REGISTER_COMPONENT(ControllerManager);

void ControllerManager::Reflect(wt::TypeBuilder<ControllerManager>& t) {
    t.Field("currentMode", &ControllerManager::currentMode)
        .Method("SwitchToFPS", &ControllerManager::SwitchToFPS)
        .Method("SwitchToTPS", &ControllerManager::SwitchToTPS)
        .Field("playerIsInVehicle", &ControllerManager::playerIsInVehicle)
        .Field("toggleFire", &ControllerManager::toggleFire)
        .Field("activeVehicleController", &ControllerManager::activeVehicleController)
        .Field("rewardAdWait", &ControllerManager::rewardAdWait)
        .Method("SetActiveControls", &ControllerManager::SetActiveControls)
        .Method("StopCar", &ControllerManager::StopCar)
        .Field("showerMode", &ControllerManager::showerMode)
        .Field("toggle_Fire", &ControllerManager::toggle_Fire)
        .Field("button_FlipShower", &ControllerManager::button_FlipShower)
        .Field("taskStatusUI", &ControllerManager::taskStatusUI)
        .Field("fpsTransform", &ControllerManager::fpsTransform)
        .Method("OnMissionStart", &ControllerManager::OnMissionStart)
        .Method("OnMissionComplete", &ControllerManager::OnMissionComplete)
        .Method("OnToggleFire", &ControllerManager::OnToggleFire)
        .Method("OnClickFlipShower", &ControllerManager::OnClickFlipShower)
        .Field("activePlayerVehicle", &ControllerManager::activePlayerVehicle)
        .Field("playerContainer", &ControllerManager::playerContainer)
        .Field("rccCamera", &ControllerManager::rccCamera)
        .Field("cf2Controls", &ControllerManager::cf2Controls)
        .Field("button_EnterVehicle", &ControllerManager::button_EnterVehicle)
        .Field("button_ExitVehicle", &ControllerManager::button_ExitVehicle)
        .Event("onPlayerGetsInVehicle", &ControllerManager::events, &Event::onPlayerGetsInVehicle)
        .Event("onPlayerGetsOutVehicle", &ControllerManager::events, &Event::onPlayerGetsOutVehicle)
        .Event("onPlayerNearVehicleDoor", &ControllerManager::events, &Event::onPlayerNearVehicleDoor)
        .Method("ExitFromVehicle", &ControllerManager::ExitFromVehicle);
}

wt::GameObject* ControllerManager::TpsTransform() const {
    return playerContainer ? playerContainer->PlayerTransform() : nullptr;
}

void ControllerManager::Awake() {
    instance = this;
    if (fpsTransform) fpsInventory = fpsTransform->GetComponent<GunInventory>();
    // The running mission reports its progress every frame.
    progressListener_ = Mission::ProgressReported().AddListener([this](float progress) { UpdateTaskProgress(progress); });
}

void ControllerManager::Start() {
    if (toggle_Fire) fireListener_ = toggle_Fire->onValueChanged.AddListener([this](bool isOn) { OnToggleFire(isOn); });
    if (button_FlipShower) flipListener_ = button_FlipShower->onClick.AddListener([this] { OnClickFlipShower(); });
    playerTracker = &wt::GameObject::Create("Player Tracker");
    playerTracker->AddComponent<wt::NavigatorPlayer>();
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
}

void ControllerManager::OnDestroy() {
    enteredConnection_.Disconnect();
    exitedConnection_.Disconnect();
}

void ControllerManager::WireVehicle() {
    VehicleEnterExit* vehicle = activePlayerVehicle.get();
    if (!vehicle) return;
    if (!activeVehicleController) activeVehicleController = vehicle->rccCarControl;
    if (wt::EnterExitVehicle* side = vehicle->BcgEnterExitVehicle(); side && rccCamera) side->vehicleCamera = rccCamera;
    vehicle->events.onPlayerEnterTrigger.AddListener([this] { SetButtonShown(button_EnterVehicle, true); });
    vehicle->events.onPlayerExitTrigger.AddListener([this] { SetButtonShown(button_EnterVehicle, false); });
    if (button_EnterVehicle)
        button_EnterVehicle->onClick.AddListener([this] {
            if (activePlayerVehicle) activePlayerVehicle->EnterVehicle();
            SetButtonShown(button_EnterVehicle, false);
        });
    if (button_ExitVehicle)
        button_ExitVehicle->onClick.AddListener([this] {
            if (activePlayerVehicle) activePlayerVehicle->ExitVehicle();
        });
    events.onPlayerGetsInVehicle.AddListener([this] {
        SetActiveControls(false);
        SetButtonShown(button_ExitVehicle, true);
    });
    events.onPlayerGetsOutVehicle.AddListener([this](bool enableControls) {
        SetActiveControls(enableControls);
        SetButtonShown(button_ExitVehicle, false);
    });
}

void ControllerManager::SetActiveControls(bool setActive) {
    controlsActive = setActive;
    if (cf2Controls) cf2Controls->SetActive(setActive);
}

void ControllerManager::SetButtonShown(const wt::Ref<wt::Button>& button, bool shown) const {
    if (button) button->gameObject().SetActive(shown);
}

void ControllerManager::OnPlayerEnteredVehicle() {
    playerIsInVehicle = true;
    events.onPlayerGetsInVehicle.Invoke();
    if (playerContainer && playerContainer->PlayerScript()) playerContainer->PlayerScript()->SetActiveControls(false);
}

void ControllerManager::OnPlayerExitedVehicle() {
    playerIsInVehicle = false;
    events.onPlayerGetsOutVehicle.Invoke(!manuallyExitingVehicle);
    if (playerContainer && playerContainer->PlayerScript()) playerContainer->PlayerScript()->SetActiveControls(true);
    manuallyExitingVehicle = false;
}

void ControllerManager::Update() { FollowWithTracker(); }

// Driving, the character rides inside the vehicle, so the tracker follows the vehicle.
void ControllerManager::FollowWithTracker() {
    wt::GameObject* body = TpsTransform();
    if (!playerTracker || !body) return;
    playerTracker->transform().SetPosition(body->transform().position());
    playerTracker->transform().SetRotation(body->transform().rotation());
}

void ControllerManager::ExitFromVehicle() {
    if (!playerIsInVehicle) return;
    manuallyExitingVehicle = true;
    if (button_ExitVehicle) button_ExitVehicle->onClick.Invoke();
}

void ControllerManager::UpdateTaskProgress(float progress) {
    taskProgress = progress;
    if (taskStatusUI) taskStatusUI->UpdateProgress(progress);
}

void ControllerManager::OnMissionStart() {
    if (taskStatusUI) taskStatusUI->Init(nullptr);
}

void ControllerManager::OnMissionComplete() {
    if (taskStatusUI) taskStatusUI->CloseTaskPanel();
    if (toggle_Fire) toggle_Fire->SetIsOn(false);
    else toggleFire = false;
    showerMode = wt::ShowerMode::Horizontal;
    wt::PaintSettings::SetShowerMode(showerMode);
    if (Shower* shower = CurrentShower()) shower->FlipParticlesAngle(showerMode);
}

void ControllerManager::OnToggleFire(bool isOn) { toggleFire = isOn; }

void ControllerManager::OnClickFlipShower() {
    showerMode = showerMode == wt::ShowerMode::Horizontal ? wt::ShowerMode::Vertical : wt::ShowerMode::Horizontal;
    wt::PaintSettings::SetShowerMode(showerMode);
    if (Shower* shower = CurrentShower()) shower->FlipParticlesAngle(showerMode);
}

Shower* ControllerManager::CurrentShower() const {
    const GunScript* gun = fpsInventory ? fpsInventory->currentGun.get() : nullptr;
    return gun ? gun->shower.get() : nullptr;
}

void ControllerManager::StopCar() {
    wt::Rigidbody* body = activeVehicleController ? activeVehicleController->rigidbody() : nullptr;
    if (!body) {
        wt::Log::Warning("ControllerManager: no active vehicle body to stop");
        return;
    }
    StartRoutine(C_StopCar(body));
}

wt::Routine ControllerManager::C_StopCar(wt::Ref<wt::Rigidbody> body) {
    body->SetKinematic(true);
    co_await wt::NextFrame{};
    if (body) body->SetKinematic(false);
}

}  // namespace washtown
