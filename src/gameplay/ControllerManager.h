#pragma once
#include "data/Enums.h"
#include "platform/engine/Engine.h"

namespace washtown {

// Switches the player between walking, driving and washing and follows the
// running mission. So far it carries what the missions call on it.
class ControllerManager : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<ControllerManager>& t);

    static inline wt::Ref<ControllerManager> instance;

    void SwitchToFPS() { currentMode = Enums::PlayerMode::FPS; }
    void SwitchToTPS() { currentMode = Enums::PlayerMode::TPS; }
    void SetActiveControls(bool setActive) { controlsActive = setActive; }
    // The running mission's progress, the mean cleaned fraction (may exceed 1).
    void UpdateTaskProgress(float progress) { taskProgress = progress; }

    Enums::PlayerMode currentMode = Enums::PlayerMode::TPS;
    bool controlsActive = true;
    float taskProgress = 0.0f;

protected:
    void Awake() override { instance = this; }
};

}  // namespace washtown
