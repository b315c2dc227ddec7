#include "gameplay/ControllerManager.h"

#include "missions/Mission.h"
#include "platform/engine/Reflection.h"
#include "platform/physics/Rigidbody.h"
#include "ui/level/TaskStatusUI.h"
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
        .Method("SetActiveControls", &ControllerManager::SetActiveControls)
        .Method("StopCar", &ControllerManager::StopCar)
        .Field("showerMode", &ControllerManager::showerMode)
        .Field("toggle_Fire", &ControllerManager::toggle_Fire)
        .Field("button_FlipShower", &ControllerManager::button_FlipShower)
        .Field("taskStatusUI", &ControllerManager::taskStatusUI)
        .Field("fpsShower", &ControllerManager::fpsShower)
        .Method("OnMissionStart", &ControllerManager::OnMissionStart)
        .Method("OnMissionComplete", &ControllerManager::OnMissionComplete)
        .Method("OnToggleFire", &ControllerManager::OnToggleFire)
        .Method("OnClickFlipShower", &ControllerManager::OnClickFlipShower);
}

void ControllerManager::Awake() {
    instance = this;
    // The running mission reports its progress every frame.
    progressListener_ = Mission::ProgressReported().AddListener([this](float progress) { UpdateTaskProgress(progress); });
}

void ControllerManager::Start() {
    if (toggle_Fire) fireListener_ = toggle_Fire->onValueChanged.AddListener([this](bool isOn) { OnToggleFire(isOn); });
    if (button_FlipShower) flipListener_ = button_FlipShower->onClick.AddListener([this] { OnClickFlipShower(); });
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
    if (fpsShower) fpsShower->FlipParticlesAngle(showerMode);
}

void ControllerManager::OnToggleFire(bool isOn) { toggleFire = isOn; }

void ControllerManager::OnClickFlipShower() {
    showerMode = showerMode == wt::ShowerMode::Horizontal ? wt::ShowerMode::Vertical : wt::ShowerMode::Horizontal;
    wt::PaintSettings::SetShowerMode(showerMode);
    if (fpsShower) fpsShower->FlipParticlesAngle(showerMode);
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
