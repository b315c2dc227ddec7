#include "gameplay/ControllerManager.h"

namespace washtown {

WT_REGISTER_COMPONENT(ControllerManager);

void ControllerManager::Reflect(wt::TypeBuilder<ControllerManager>& t) {
    t.Field("currentMode", &ControllerManager::currentMode)
        .Method("SwitchToFPS", &ControllerManager::SwitchToFPS)
        .Method("SwitchToTPS", &ControllerManager::SwitchToTPS)
        .Method("SetActiveControls", &ControllerManager::SetActiveControls);
}

}  // namespace washtown
