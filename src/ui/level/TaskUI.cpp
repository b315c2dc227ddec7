/*
 * Fills a card from a mission and starts that mission when the card is clicked. Init copies the
 * id, icon, description and reward once, so later changes to the record do not reach the card
 * until Init runs again.
 */
#include "ui/level/TaskUI.h"

#include <string>

#include "data/GameSettings.h"
#include "gameplay/ControllerManager.h"
#include "missions/Mission.h"
#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_COMPONENT(TaskUI);

void TaskUI::Reflect(wt::TypeBuilder<TaskUI>& t) {
    t.Field("button_StartTask", &TaskUI::button_StartTask)
        .Field("doTweenAnim", &TaskUI::doTweenAnim)
        .Field("image_Icon", &TaskUI::image_Icon)
        .Field("text_Heading", &TaskUI::text_Heading)
        .Field("text_Price", &TaskUI::text_Price)
        .Field("taskID", &TaskUI::taskID)
        .Field("mission", &TaskUI::mission)
        .Method("StartTask", &TaskUI::StartTask);
}

void TaskUI::Awake() { doTweenAnim = GetComponent<wt::TweenAnimation>(); }

void TaskUI::Start() {
    // The button is looked up on the card's own object, and the result replaces whatever the field
    // held before.
    button_StartTask = GetComponent<wt::Button>();
    if (button_StartTask) startListener_ = button_StartTask->onClick.AddListener([this] { StartTask(); });
}

MissionDetail* TaskUI::missionInfo() const { return mission ? &mission->Info() : nullptr; }

void TaskUI::Init(Mission& m) {
    mission = &m;
    const MissionDetail& info = m.Info();
    taskID = info.id;
    if (image_Icon) {
        image_Icon->sprite = info.icon;
        image_Icon->preserveAspect = true;
    }
    if (text_Heading) text_Heading->SetText(info.description);
    if (text_Price) text_Price->SetText(std::to_string(info.rewardCoins));
}

void TaskUI::StartTask() {
    // The task number is stored before the mission begins, so code run by Begin can already read
    // it from the settings.
    if (GameSettings* settings = GameSettings::Instance()) settings->Selections().levelSelection.taskNo = taskID;
    if (mission) mission->Begin();
    if (ControllerManager::instance) ControllerManager::instance->SetActiveTaskBar(false);
}

}  // namespace washtown
