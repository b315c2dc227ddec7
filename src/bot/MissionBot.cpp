#include "bot/MissionBot.h"

#include "bot/DriveBot.h"
#include "bot/WashBot.h"
#include "characters/VehicleEnterExit.h"
#include "gameplay/ControllerManager.h"
#include "gameplay/GamePlayManager.h"
#include "missions/Mission.h"
#include "platform/engine/Reflection.h"
#include "platform/input/InputSystem.h"
#include "platform/navigation/RoadNavigator.h"
#include "platform/ui/Button.h"
#include "ui/level/TaskBarUI.h"
#include "ui/level/TaskUI.h"

namespace washtown {

WT_REGISTER_COMPONENT(MissionBot);

void MissionBot::Reflect(wt::TypeBuilder<MissionBot>&) {}

MissionBot* MissionBot::Attach(wt::World& world) {
    GamePlayManager* manager = nullptr;
    for (wt::GameObject* root : world.RootObjects(world.activeScene().handle))
        if ((manager = root->GetComponentInChildren<GamePlayManager>(true))) break;
    if (!manager) return nullptr;
    auto& bot = world.CreateObject("[Mission Bot]").AddComponent<MissionBot>();
    bot.gameplay = manager;
    return &bot;
}

std::string MissionBot::Summary() const {
    if (!job_) return "no job taken";
    std::string text = "'" + job_->Info().description + "' " + (job_->Completed() ? "complete" : "NOT complete");
    text += ": " + driveSummary_;
    if (wash_) text += ", washed " + std::to_string(wash_->SurfaceCount()) + " surfaces";
    if (wash_ && !job_->Completed()) text += ", still dirty: " + wash_->Unfinished();
    return text;
}

void MissionBot::Update() {
    ControllerManager* controller = ControllerManager::instance.get();
    if (!gameplay || !controller) return;
    switch (phase_) {
        case Phase::WaitForTown:
            if (gameplay->Ready()) TakeFirstJob(*controller);
            break;
        case Phase::Travel: Travel(*controller); break;
        case Phase::Wash:
            if (job_ && job_->Completed()) phase_ = Phase::Done;
            break;
        case Phase::Done: break;
    }
}

// The tutorial begins the first job by itself; otherwise the bot taps the task bar's first open card
// once the bar is on screen.
void MissionBot::TakeFirstJob(ControllerManager& controller) {
    if (!gameplay->activeMission) {
        if (TaskUI* card = FirstOpenCard(controller)) card->button_StartTask->Press();
    }
    job_ = gameplay->activeMission;
    if (job_) phase_ = Phase::Travel;
}

TaskUI* MissionBot::FirstOpenCard(const ControllerManager& controller) {
    const TaskBarUI* bar = controller.ui.taskBar.get();
    if (!bar) return nullptr;
    for (const wt::Ref<TaskUI>& card : bar->tasks) {
        if (card && card->gameObject().activeInHierarchy() && card->button_StartTask && card->mission &&
            !card->mission->Completed())
            return card.get();
    }
    return nullptr;
}

void MissionBot::Travel(ControllerManager& controller) {
    if (controller.currentMode == Enums::PlayerMode::FPS) {
        StartWashing(controller);
        return;
    }
    const bool arrived = job_->Objectives().empty() || !job_->Objectives().front() || job_->Objectives().front()->Completed();
    if (arrived) {
        EndDrive();
        return;
    }
    if (drive_ || !controller.activePlayerVehicle || !gameplay->navigator || !gameplay->navigator->navigating()) return;
    drive_ = &gameObject().AddComponent<DriveBot>();
    drive_->manager = &controller;
    drive_->vehicle = controller.activePlayerVehicle;
    drive_->navigator = gameplay->navigator;
}

void MissionBot::StartWashing(ControllerManager& controller) {
    EndDrive();
    wash_ = &gameObject().AddComponent<WashBot>();
    wash_->mission = job_;
    wash_->rig = controller.fpsMouseLook;
    wash_->inventory = controller.fpsInventory;
    phase_ = Phase::Wash;
}

// The checkpoint halts the car and takes the player out: the drive bot lets go of the sticks and pedals.
void MissionBot::EndDrive() {
    if (!drive_) return;
    driveSummary_ = "drove, " + drive_->Summary();
    wt::InputState& state = wt::InputSystem::Of(gameObject().world()).state;
    for (wt::GamepadAxis axis : {wt::GamepadAxis::LeftX, wt::GamepadAxis::LeftY, wt::GamepadAxis::LeftTrigger,
                                 wt::GamepadAxis::RightTrigger})
        state.SetGamepadAxis(axis, 0.0f);
    gameObject().world().Destroy(*drive_);
    drive_.reset();
}

}  // namespace washtown
