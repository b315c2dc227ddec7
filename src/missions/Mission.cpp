/*
 * Runs a job from its start to its completion. Awake collects the objectives and surfaces, listens
 * to the objectives and disables the component until Begin enables it. From then on Update reports
 * progress, while each finished objective leads to CheckStatus, which calls CompleteMission once
 * none is left open. CompleteMission raises the event on which the mission's own handler clears up
 * the marker, controls and customer. Progress is only reported: completion depends on the
 * objectives.
 */
#include "missions/Mission.h"

#include <algorithm>

#include "characters/ConversationUI.h"
#include "characters/CustomerContainer.h"
#include "characters/CustomerController.h"
#include "data/GameSettings.h"
#include "gameplay/ControllerManager.h"
#include "gameplay/GamePlayManager.h"
#include "platform/engine/Reflection.h"
#include "washing/OffScreenTarget.h"
#include "washing/Washable.h"

namespace washtown {

WT_REGISTER_COMPONENT(Mission);

void Mission::Reflect(wt::TypeBuilder<Mission>& t) {
    t.Field("debug_Complete", &Mission::debug_Complete)
        .Field("playerRePosTransform", &Mission::playerRePosTransform)
        .Field("groupID", &Mission::groupID)
        .Field("mapIcon", &Mission::mapIcon)
        .Field("primaryObjsContainer", &Mission::primaryObjsContainer)
        .Field("customerContainer", &Mission::customerContainer)
        .Field("conversationUi", &Mission::conversationUi)
        .Field("levelObjs", &Mission::levelObjs)
        .Field("percentageToOpenSkipLevelPopup", &Mission::percentageToOpenSkipLevelPopup)
        .Field("missionDetail", &Mission::missionDetail)
        .Event("events.onMissionStart", &Mission::events, &Event::onMissionStart)
        .Event("events.onMissionComplete", &Mission::events, &Event::onMissionComplete)
        .Field("started", &Mission::started)
        .Field("completed", &Mission::completed)
        .Method("Begin", &Mission::Begin)
        .Method("CheckStatus", &Mission::CheckStatus)
        .Method("CompleteMission", &Mission::CompleteMission)
        .Method("Abort", &Mission::Abort)
        .Method("SwitchToFPSMode", &Mission::SwitchToFPSMode)
        .Method("SwitchToTPSMode", &Mission::SwitchToTPSMode)
        .Method("SetActiveUserControls", &Mission::SetActiveUserControls)
        .Method("MarkAsComplete", &Mission::MarkAsComplete)
        .Method("MarkAsNotCompleted", &Mission::MarkAsNotCompleted);
}

ConversationUI* Mission::ConversationUi() const { return conversationUi.get(); }

void Mission::Awake() {
    // These two listeners are added without keeping a connection, so they hold a Ref and test it
    // before use instead of relying on this.
    wt::Ref<Mission> self(this);
    events.onMissionStart.AddListener([self](Mission& m) {
        if (self) self->OnMissionStart(m);
    });
    events.onMissionComplete.AddListener([self](Mission& m) {
        if (self) self->OnMissionComplete(m);
    });
    // Lists are emptied before they are filled, so running this again would not leave duplicates.
    objectives.clear();
    if (primaryObjsContainer)
        for (Objective* objective : primaryObjsContainer->GetComponentsInChildren<Objective>(true))
            objectives.emplace_back(objective);
    objectiveListeners_.clear();
    for (auto& objective : objectives)
        objectiveListeners_.emplace_back(objective->events.onObjectiveComplete.AddListener([this] { CheckStatus(); }));
    // The first objective gets a second listener, because finishing it also ends the drive to the
    // customer.
    if (!objectives.empty())
        objectiveListeners_.emplace_back(
            objectives.front()->events.onObjectiveComplete.AddListener([this] { OnFirstObjectiveComplete(); }));
    else
        wt::Log::Error("Mission '" + gameObject().path() + "' has no objectives");
    washables.clear();
    for (Washable* washable : GetComponentsInChildren<Washable>()) washables.emplace_back(washable);
    missionDetail.ReFresh();
    // Keeps Update from running until Begin enables the component.
    SetEnabled(false);
}

wt::GameObject* Mission::FirstLevelObject() const {
    // Null both without a container and with an empty one, so callers test the result.
    if (!levelObjs || levelObjs->transform().childCount() == 0) return nullptr;
    return &levelObjs->transform().GetChild(0)->gameObject();
}

void Mission::OnFirstObjectiveComplete() {
    if (mapIcon) mapIcon->HideFromMap();
    // The customer is expected on the first child of the first level object; if any link is
    // missing, only this step is skipped.
    if (wt::GameObject* first = FirstLevelObject(); first && first->transform().childCount() > 0)
        if (auto* customer = first->transform().GetChild(0)->gameObject().GetComponent<CustomerController>())
            customer->SetTalkingState(false);
    if (GamePlayManager::instance) GamePlayManager::instance->StopNavigation();
}

int Mission::RemainingObjs() const {
    // Empty references are not counted here although TotalObjs includes them: of three entries,
    // one empty and one completed, one remains.
    return static_cast<int>(std::count_if(objectives.begin(), objectives.end(),
                                          [](const wt::Ref<Objective>& o) { return o && !o->completed; }));
}

void Mission::Begin() {
    SetEnabled(true);
    started = true;
    for (Washable* washable : GetComponentsInChildren<Washable>()) washable->Init();
    // Only the first objective is initialised here; the later ones are not touched by Begin.
    if (!objectives.empty() && objectives.front()) objectives.front()->Init();
    else wt::Log::Error("Mission '" + gameObject().path() + "' began without objectives");
    if (wt::GameObject* first = FirstLevelObject()) first->SetActive(true);
    if (mapIcon) {
        mapIcon->gameObject().SetActive(true);
        mapIcon->ShowOnMap();
    }
    // Listeners of the start already see the mission as the chosen task.
    if (GameSettings* settings = GameSettings::Instance()) settings->Selections().levelSelection.taskInfo = this;
    events.onMissionStart.Invoke(*this);
}

float Mission::Progress() {
    if (washables.empty()) {
        // Update asks for the progress every frame, so the flag limits the warning to one per
        // mission.
        if (!warnedWithoutSurfaces_)
            wt::Log::Warning("Mission '" + gameObject().path() + "' has no washable surfaces; its progress stays 0");
        warnedWithoutSurfaces_ = true;
        return 0.0f;
    }
    // A weighted surface can pass 1 at its last count; unclamped, it would
    // carry the mean to 100% while another surface is still dirty.
    float sum = 0.0f;
    // Surfaces at 1.2 and 0.8 give (1 + 0.8) / 2 = 0.9, where the raw values would give 1. The
    // divisor is the full list, so an empty reference counts as 0.
    for (const auto& washable : washables)
        if (washable) sum += std::clamp(washable->completedPercentage, 0.0f, 1.0f);
    return sum / static_cast<float>(washables.size());
}

void Mission::Update() {
    // Tested before started, so the debug switch also completes an enabled mission that has not
    // begun; the completed flag keeps it from repeating each frame.
    if (debug_Complete && !completed) CompleteMission(true);
    if (!started) return;
    ProgressReported().Invoke(Progress());
}

namespace {
struct ProgressChannel {
    wt::GameEvent<float> reported;
};
}  // namespace

// The channel belongs to the world's state and not to a mission, so a listener subscribes once and
// hears every mission of that world.
wt::GameEvent<float>& Mission::ProgressReported() { return wt::WorldState<ProgressChannel>().reported; }

void Mission::CheckStatus() {
    // With the debug switch on, completion is left to Update, and objectives finishing along the
    // way do not trigger it from here.
    if (debug_Complete) return;
    // Empty references do not hold the mission open, and an empty list passes as well.
    if (std::any_of(objectives.begin(), objectives.end(), [](const wt::Ref<Objective>& o) { return o && !o->completed; }))
        return;
    CompleteMission(false);
}

void Mission::CompleteMission(bool forceComplete) {
    if (completed) return;
    if (forceComplete)
        for (std::size_t i = 0; i < objectives.size(); ++i)
            if (Objective* objective = objectives[i].get()) objective->CompleteObjective(true);
    // Set before the event, so listeners see a completed mission and a further call from one of
    // them returns at once.
    completed = true;
    events.onMissionComplete.Invoke(*this);
}

void Mission::Abort() {
    // An aborted mission goes through the normal completion, so listeners of onMissionComplete
    // hear it just like a finished one.
    CompleteMission(true);
    // Needed for a mission that was already completed: CompleteMission then returns early and its
    // handler does not run.
    if (customerContainer) customerContainer->gameObject().SetActive(false);
}

void Mission::OnMissionStart(Mission&) {
    if (customerContainer) customerContainer->gameObject().SetActive(true);
}

void Mission::OnMissionComplete(Mission&) {
    if (mapIcon) mapIcon->HideFromMap();
    // No marker outlives the job, whatever state its surface was left in.
    for (const auto& washable : washables)
        if (washable && washable->OffScreenTarget()) washable->OffScreenTarget()->SetEnabled(false);
    if (ControllerManager::instance) ControllerManager::instance->SwitchToTPS();
    // The parent panel is hidden rather than the conversation's own object; without a parent
    // nothing is switched off.
    if (conversationUi)
        if (wt::Transform* panel = conversationUi->transform().parent()) panel->gameObject().SetActive(false);
    if (customerContainer) customerContainer->gameObject().SetActive(false);
}

void Mission::SwitchToFPSMode() {
    if (ControllerManager::instance) ControllerManager::instance->SwitchToFPS();
}

void Mission::SwitchToTPSMode() {
    if (ControllerManager::instance) ControllerManager::instance->SwitchToTPS();
}

void Mission::SetActiveUserControls(bool setActive) {
    if (ControllerManager::instance) ControllerManager::instance->SetActiveControls(setActive);
}

void Mission::MarkAsComplete() {
    // Changes the stored detail and the last played group, not the completed flag that
    // CompleteMission sets. MarkAsNotCompleted leaves the last played group as it is.
    missionDetail.MarkAsCompleted();
    if (GameSettings* settings = GameSettings::Instance()) settings->GameplayVariables().lastPlayedMissionGruopID = groupID;
}

void Mission::MarkAsNotCompleted() { missionDetail.MarkAsNotCompleted(); }

}  // namespace washtown
