#include "gameplay/ControllerManager.h"

#include "platform/physics/Rigidbody.h"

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
        .Method("StopCar", &ControllerManager::StopCar);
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
