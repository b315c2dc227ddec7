/*
 * Runs a gameplay scene as a chain of callbacks. The start routine loads the controller scene
 * beside the town, waits for its manager, then places player and vehicle and listens to the
 * missions. A mission start sets `activeMission`, on which the later steps depend: arrival at the
 * checkpoint, leaving the car, the conversation and the switch to washing. Completion and abort
 * both stop navigation and reset the paint tools. Steps that wait for something store a
 * connection, and the conversation's list of connections also serves as the state behind
 * `InConversation`.
 */
#include "gameplay/GamePlayManager.h"

#include "characters/ConversationUI.h"
#include "characters/CustomerController.h"
#include "characters/VehicleEnterExit.h"
#include "data/GameSettings.h"
#include "data/PlayerPrefKeys.h"
#include "data/SoundManager.h"
#include "gameplay/ControllerManager.h"
#include "missions/Mission.h"
#include "missions/Trigger.h"
#include "platform/engine/Reflection.h"
#include "platform/navigation/RoadNavigator.h"
#include "platform/paint/PaintSphere.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "purchases/MyIAPManager.h"
#include "ui/menus/LoadingUI.h"
#include "washing/Washable.h"

namespace washtown {

WT_REGISTER_COMPONENT(GamePlayManager);

namespace {
// Time between showing the town and hiding `cutSceneObj`; the controller scene starts loading only
// after it.
constexpr float kStartWaitSeconds = 5.0f;
// The washing tip has no button and stands over the view: long enough to read and try, then it goes.
constexpr float kWashingTipSeconds = 6.0f;
// The delay from the end of the conversation to the washing tip, not the tip's time on screen.
constexpr float kFlipShowerTutorialSeconds = 3.0f;

void SetShown(wt::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Null when there are no settings, so callers test the result before each use.
GamePlayVariables* Variables() {
    GameSettings* settings = GameSettings::Instance();
    return settings ? &settings->GameplayVariables() : nullptr;
}
}  // namespace

// The method names are looked up as text: `OnConversationEnded` schedules "FlipShowerTutorial" by
// its string, so a rename has to change both places. `missions` is not listed because `Awake`
// fills it from the container.
void GamePlayManager::Reflect(wt::TypeBuilder<GamePlayManager>& t) {
    t.Field("clickedInTutorial", &GamePlayManager::clickedInTutorial)
        .Field("disableTutorial", &GamePlayManager::disableTutorial)
        .Field("playerSpawnPoint", &GamePlayManager::playerSpawnPoint)
        .Field("vehicleSpawnPoint", &GamePlayManager::vehicleSpawnPoint)
        .Field("initialCutscene", &GamePlayManager::initialCutscene)
        .Field("cutScenePlayer", &GamePlayManager::cutScenePlayer)
        .Field("missionsContainer", &GamePlayManager::missionsContainer)
        .Field("environment", &GamePlayManager::environment)
        .Field("navigator", &GamePlayManager::navigator)
        .Field("tutorial_Joystick", &GamePlayManager::tutorial_Joystick)
        .Field("tutorial_EnterVehicle", &GamePlayManager::tutorial_EnterVehicle)
        .Field("tutorial_Map", &GamePlayManager::tutorial_Map)
        .Field("tutorial_TaskStatus", &GamePlayManager::tutorial_TaskStatus)
        .Field("tutorial_GunControlAndFlipShower", &GamePlayManager::tutorial_GunControlAndFlipShower)
        .Field("cutSceneObj", &GamePlayManager::cutSceneObj)
        .Field("activeMission", &GamePlayManager::activeMission)
        .Event("onControllerLoaded", &GamePlayManager::events, &Event::onControllerLoaded)
        .Event("onMissionStart", &GamePlayManager::events, &Event::onMissionStart)
        .Event("onMissionComplete", &GamePlayManager::events, &Event::onMissionComplete)
        .Event("onMissionAbort", &GamePlayManager::events, &Event::onMissionAbort)
        .Event("onPlayerReachedCheckPoint", &GamePlayManager::events, &Event::onPlayerReachedCheckPoint)
        .Method("OnPlayerReachedCheckPoint", &GamePlayManager::OnPlayerReachedCheckPoint)
        .Method("AbortMission", &GamePlayManager::AbortMission)
        .Method("StopNavigation", &GamePlayManager::StopNavigation)
        .Method("ResetPaintTools", &GamePlayManager::ResetPaintTools)
        .Method("FlipShowerTutorial", &GamePlayManager::FlipShowerTutorial);
}

// Positions in `missions` carry meaning: the tutorial begins the one at 1, and the start routine
// listens from 1 on, leaving position 0 out. Reordering the container's children therefore changes
// which mission is the tutorial.
void GamePlayManager::Awake() {
    instance = this;
    missions.clear();
    if (missionsContainer)
        for (Mission* mission : missionsContainer->GetComponentsInChildren<Mission>(true)) missions.emplace_back(mission);
}

bool GamePlayManager::SkipDrivingForAllLevels() {
    GameSettings* settings = GameSettings::Instance();
    return settings && settings->Configurations().playerConfig.skipDrivingForAllLevels;
}

// Reads the stored value on each call, so it turns true in the middle of a scene once
// `FlipShowerTutorial` writes it. `tutorialCompleted_` keeps the answer from loading time instead.
bool GamePlayManager::TutorialCompleted() const {
    return wt::PrefsStore::GetInt(PlayerPrefKeys::TutorialCompleted, 0) == 1;
}

// Our vehicle package keeps no scene manager object of its own, so nothing
// is left from an earlier gameplay scene to destroy first.
wt::Routine GamePlayManager::C_FirstFrame() {
    // The navigator is needed only for the drive, so it is off when driving is skipped for all
    // levels.
    if (navigator) navigator->gameObject().SetActive(!SkipDrivingForAllLevels());
    SetShown(environment.get(), true);
    SetShown(missionsContainer.get(), true);
    co_await wt::WaitForSeconds{kStartWaitSeconds};
    SetShown(cutSceneObj.get(), false);
    GameSettings* settings = GameSettings::Instance();
    if (SoundManager::instance && settings) SoundManager::instance->PlayMusic(settings->SoundClips().gamePlayMusic);
    // The settings object is not part of this manager, so a mission noted there earlier is
    // cleared; `OnMissionComplete` reports whatever this field holds.
    if (GamePlayVariables* variables = Variables()) variables->playedMission.reset();

    // Additive loading keeps the town in place. A failed load also ends the wait, which is why the
    // controller is tested for null from here on.
    std::shared_ptr<wt::AsyncOperation> load =
        wt::SceneManager::Of(gameObject().world()).LoadSceneAsync("Controller", wt::LoadSceneMode::Additive);
    while (!load->isDone() && !load->failed()) co_await wt::NextFrame{};
    // Placing needs the vehicle the controller manager picks on its own first frame.
    while (ControllerManager::instance && !ControllerManager::instance->Wired()) co_await wt::NextFrame{};

    checkPointListener_ = events.onPlayerReachedCheckPoint.AddListener([this](bool inVehicle) { OnPlayerReachedCheckPoint(inVehicle); });
    events.onControllerLoaded.Invoke();
    ControllerManager* controller = ControllerManager::instance.get();
    if (controller) controller->UpdateTransformations(playerSpawnPoint.get(), vehicleSpawnPoint.get());
    missionListeners_.clear();
    // Starts at 1 to match the task bar, whose entries also begin at that position.
    for (std::size_t i = 1; i < missions.size(); ++i) {
        if (!missions[i]) continue;
        missionListeners_.emplace_back(missions[i]->events.onMissionStart.AddListener([this](Mission& m) { OnMissionStarted(m); }));
        missionListeners_.emplace_back(missions[i]->events.onMissionComplete.AddListener([this](Mission& m) { OnMissionComplete(m); }));
    }
    // Taken once here, so the opening walk's end decides by the state the scene was entered with.
    tutorialCompleted_ = TutorialCompleted();
    std::vector<Mission*> all;
    // An empty entry is passed on as null rather than dropped, which keeps the positions equal to
    // those in `missions`.
    for (const auto& mission : missions) all.push_back(mission.get());
    // Coming from another gameplay scene, the player gets the task bar at once and the opening
    // walk is left out.
    if (controller && Variables() && Variables()->comingFromGP) {
        controller->SetActiveTaskBar(true);
        controller->InitaializeLevelsUi(all);
    } else if (controller) {
        // Player, cameras and controls stay off during the walk; `OnCutSceneEnded` switches player
        // and cameras on again.
        controller->SetActivePlayerAndCameras(false);
        controller->SetActiveControls(false);
        SetShown(initialCutscene.get(), true);
        if (cutScenePlayer) {
            cutScenePlayer->SetWalk(true);
            cutSceneListener_ = cutScenePlayer->onRoutEnded.AddListener([this] { OnCutSceneEnded(); });
        } else {
            // With no walker there is no route end to wait for, so the step after the walk runs
            // immediately.
            OnCutSceneEnded();
        }
    }
    // Set before the loading screen goes, so a mission can be begun as soon as the player sees the
    // scene.
    ready_ = true;
    if (LoadingUI::instance) LoadingUI::instance->gameObject().SetActive(false);
}

// An index past the last child is ignored: with one child, index 0 works and index 1 does nothing.
void GamePlayManager::ShowCutSceneChild(int index, bool shown) const {
    if (!initialCutscene || initialCutscene->transform().childCount() <= index) return;
    initialCutscene->transform().GetChild(index)->gameObject().SetActive(shown);
}

// Chooses among four openings, by whether driving is skipped and whether the tutorial is done. A
// finished tutorial leads to the task bar in both modes. An unfinished one gives the controls and
// the joystick tip; with driving the tutorial mission begins here, without it the mission begins
// when that tip is clicked.
void GamePlayManager::OnCutSceneEnded() {
    cutSceneListener_ = {};
    ControllerManager* controller = ControllerManager::instance.get();
    if (!controller) return;
    const bool tutorialDone = tutorialCompleted_ || disableTutorial;
    std::vector<Mission*> all;
    for (const auto& mission : missions) all.push_back(mission.get());
    if (SkipDrivingForAllLevels()) {
        if (tutorialDone) controller->SetActiveTaskBar(true);
        else controller->SetActiveControls(true);
        controller->InitaializeLevelsUi(all);
        ShowCutSceneChild(0, false);
        if (!tutorialDone) ShowTip(tutorial_Joystick, [this] { OnJoystickTipClicked(); });
    } else {
        if (tutorialDone) {
            controller->SetActiveTaskBar(true);
        } else {
            // Child 1 stays visible until the player sits in the car, where `OnPlayerSitsIn` hides
            // it.
            ShowCutSceneChild(1, true);
            BeginTutorialMission();
            controller->SetActiveControls(true);
        }
        controller->InitaializeLevelsUi(all);
        ShowCutSceneChild(0, false);
        if (!tutorialDone) {
            ShowTip(tutorial_Joystick);
            // The joystick tip has no action in this mode; the next tip waits for the player to
            // walk up to the car.
            doorListeners_.emplace_back(controller->Events().onPlayerNearVehicleDoor.AddListener([this] { OnPlayerNearVehicleDoor(); }));
        }
    }
    controller->SetActivePlayerAndCameras(true);
}

void GamePlayManager::BeginTutorialMission() {
    if (missions.size() > 1 && missions[1]) missions[1]->Begin();
}

wt::Button* GamePlayManager::TipButton(wt::GameObject& tip) { return tip.GetComponentInChildren<wt::Button>(); }

// Shows a tip and taps its button for the player after `seconds`, then hides it.
void GamePlayManager::ShowTip(const wt::Ref<wt::GameObject>& tip, const std::function<void()>& onClick, float seconds) {
    // With no tip nothing is connected or timed, so `onClick` does not run either.
    if (!tip) return;
    HideTipsBut(*tip);
    tip->SetActive(true);
    wt::Button* button = TipButton(*tip);
    if (button && onClick) tipListeners_.emplace_back(button->onClick.AddListener(onClick));
    // The tap runs seconds later, so it holds a reference it can test instead of a bare pointer.
    wt::Ref<wt::Button> held = button;
    auto tap = [held] {
        if (held) held->onClick.Invoke();
    };
    // The purchase manager, when present, is given the tip, its time and the tap; otherwise this
    // manager's own routine does the timing.
    if (MyIAPManager::instance) MyIAPManager::instance->HideObject(tip.get(), seconds, tap);
    else StartRoutine(C_AutoDismiss(tip, seconds));
}

// Tips share one place on screen: a new one puts away one still showing, whose
// own dismissal still runs its action when its time comes.
void GamePlayManager::HideTipsBut(const wt::GameObject& shown) const {
    // The list must name every tip: one added to the class but not here would stay on screen under
    // the next.
    for (const wt::Ref<wt::GameObject>* tip :
         {&tutorial_Joystick, &tutorial_EnterVehicle, &tutorial_Map, &tutorial_TaskStatus, &tutorial_GunControlAndFlipShower})
        if (*tip && tip->get() != &shown) (*tip)->SetActive(false);
}

// `tip` is taken by value because the routine outlives the call that started it. The button is
// invoked before hiding: when the joystick tip's time is up, its action shows the task status tip,
// and the last line then hides only the joystick tip.
wt::Routine GamePlayManager::C_AutoDismiss(wt::Ref<wt::GameObject> tip, float delay) {
    co_await wt::WaitForSeconds{delay};
    if (!tip) co_return;
    if (wt::Button* button = TipButton(*tip)) button->onClick.Invoke();
    tip->SetActive(false);
}

void GamePlayManager::OnJoystickTipClicked() {
    ShowTip(tutorial_TaskStatus, [this] { OnTaskStatusTipClicked(); });
    BeginTutorialMission();
}

// `clickedInTutorial` stays set until the next mission start; if the tutorial is still not
// completed then, that start skips the drive and clears the flag.
void GamePlayManager::OnTaskStatusTipClicked() {
    clickedInTutorial = true;
    if (ControllerManager::instance) ControllerManager::instance->SetActiveTaskBar(true);
}

void GamePlayManager::OnPlayerNearVehicleDoor() {
    ShowTip(tutorial_EnterVehicle);
    ControllerManager* controller = ControllerManager::instance.get();
    // One connection is kept and assigned anew on each approach to the door, so repeated
    // approaches do not pile up reactions.
    if (controller && controller->activePlayerVehicle)
        sitsInListener_ = controller->activePlayerVehicle->events.onPlayerSitsIn.AddListener([this] { OnPlayerSitsIn(); });
}

void GamePlayManager::OnPlayerSitsIn() {
    ShowCutSceneChild(1, false);
    ShowTip(tutorial_Map);
    // Once the player has been in the car, coming near the door no longer brings up the enter tip.
    doorListeners_.clear();
}

void GamePlayManager::OnMissionStarted(Mission& mission) {
    if (mission.MapIcon()) SetTargetPoint(mission.MapIcon()->transform().position());
    // Must be set before the end of this method, since `SkipDrive` works on `activeMission`.
    activeMission = &mission;
    if (GamePlayVariables* variables = Variables()) variables->playedMission = &mission;
    events.onMissionStart.Invoke(mission);
    const GamePlayVariables* variables = Variables();
    // -1 means no earlier group. With a last group of 3, a mission of group 3 skips the drive and
    // one of group 4 does not, unless the settings skip driving for all levels.
    const int lastGroup = variables ? variables->lastPlayedMissionGruopID : -1;
    if (TutorialCompleted()) {
        if (SkipDrivingForAllLevels() || (lastGroup != -1 && lastGroup == mission.GroupID())) SkipDrive();
    } else if (clickedInTutorial) {
        SkipDrive();
        clickedInTutorial = false;
    }
}

// Treats the first sub-objective of the first objective as the checkpoint and completes it in
// place of a real arrival. A mission without one is left as it is, and the drive stays.
void GamePlayManager::SkipDrive() {
    if (!activeMission || activeMission->Objectives().empty() || !activeMission->Objectives().front()) return;
    Objective& first = *activeMission->Objectives().front();
    if (first.SubObjectives().empty() || !first.SubObjectives().front()) return;
    SubObjective& checkPoint = *first.SubObjectives().front();
    if (Trigger* trigger = checkPoint.GetComponentInChildren<Trigger>()) {
        trigger->UnParentObjects();
        trigger->EnablePlayerAndDialogueCams();
    }
    checkPoint.CompleteSubObjective();
    // Goes on as an arrival would. Should completing the checkpoint have reported one already,
    // `arrivedFor_` makes this second call return early.
    OnPlayerReachedCheckPoint(ControllerManager::instance && ControllerManager::instance->playerIsInVehicle);
}

void GamePlayManager::OnPlayerReachedCheckPoint(bool playerIsInVehicle) {
    ControllerManager* controller = ControllerManager::instance.get();
    // Each collider of the arriving car enters the checkpoint; the job has one arrival.
    if (!controller || !activeMission || arrivedFor_ == activeMission) return;
    arrivedFor_ = activeMission;
    // The controls stay hidden through the exit and the talk; `OnConversationEnded` brings them
    // back.
    controller->SetActiveControls(false);
    if (playerIsInVehicle) {
        // Someone in a car has to be out before the talk, so the conversation waits for the
        // got-out event instead of opening here.
        controller->ExitFromVehicle();
        if (controller->activePlayerVehicle)
            getsOutListener_ = controller->activePlayerVehicle->events.onPlayerGetsOut.AddListener([this] { OnPlayerGotOutAtCheckPoint(); });
        return;
    }
    ShowConversation();
}

// Reaction E runs once: one exit per checkpoint arrival.
void GamePlayManager::OnPlayerGotOutAtCheckPoint() {
    getsOutListener_ = {};
    ShowConversation();
}

void GamePlayManager::ShowConversation() {
    ConversationUI* panel = activeMission ? activeMission->ConversationUi() : nullptr;
    if (!panel) {
        wt::Log::Warning("GamePlayManager: the running mission has no conversation panel; washing begins at once");
        OnConversationEnded();
        return;
    }
    // Connected before the panel is shown, so its end cannot be missed; from here on
    // `InConversation` is true.
    conversationListeners_.emplace_back(panel->Events().onDialogesComplete.AddListener([this] { OnConversationEnded(); }));
    // Standing at the car's door, the player would otherwise be offered the car in the middle of the talk.
    if (ControllerManager* controller = ControllerManager::instance.get(); controller && controller->Ui().button_EnterVehicle)
        controller->Ui().button_EnterVehicle->gameObject().SetActive(false);
    // An inactive parent would keep the panel hidden, so the parent is switched on when there is
    // one, and the panel's own state is left alone.
    if (wt::Transform* parent = panel->transform().parent()) parent->gameObject().SetActive(true);
    else panel->gameObject().SetActive(true);
}

void GamePlayManager::OnConversationEnded() {
    ControllerManager* controller = ControllerManager::instance.get();
    if (!activeMission || !controller) return;
    activeMission->SwitchToFPSMode();
    controller->UpdatePlayerTransform(false, activeMission->playerRePosTransform.get());
    // Needed here too: without a conversation panel, `ShowConversation` comes straight to this
    // method and does not hide the button.
    if (controller->Ui().button_EnterVehicle) controller->Ui().button_EnterVehicle->gameObject().SetActive(false);
    // Going through the toggle keeps its displayed state in step with the spray; the manager is
    // told directly only when there is no toggle.
    if (controller->Ui().toggle_Fire) controller->Ui().toggle_Fire->SetIsOn(true);
    else controller->OnToggleFire(true);
    controller->SetActiveControls(true);
    Invoke("FlipShowerTutorial", kFlipShowerTutorialSeconds);
    // Cleared last, so `InConversation` stays true until washing is set up.
    conversationListeners_.clear();
}

// The tutorial counts as completed once this tip has been asked for, not when the mission ends.
// With `disableTutorial` set, nothing is stored. The washing tip appears 3 seconds after the talk
// and lasts 6.
void GamePlayManager::FlipShowerTutorial() {
    if (disableTutorial || TutorialCompleted()) return;
    ShowTip(tutorial_GunControlAndFlipShower, {}, kWashingTipSeconds);
    wt::PrefsStore::SetInt(PlayerPrefKeys::TutorialCompleted, 1);
}

// Reports the mission noted in the settings at its start, not the argument. `activeMission` is
// cleared first, so listeners to the event find no running mission; without settings the event is
// not raised.
void GamePlayManager::OnMissionComplete(Mission&) {
    activeMission.reset();
    ResetPaintTools();
    StopNavigation();
    GamePlayVariables* variables = Variables();
    Mission* played = variables ? variables->playedMission.get() : nullptr;
    if (played) events.onMissionComplete.Invoke(*played);
}

void GamePlayManager::AbortMission() {
    // Kept in a local pointer so the event at the end names the same mission, even if
    // `activeMission` changes during the abort.
    Mission* aborted = activeMission.get();
    if (!aborted) return;
    aborted->Abort();
    StopNavigation();
    ResetPaintTools();
    events.onMissionAbort.Invoke(*aborted);
}

void GamePlayManager::StopNavigation() {
    if (navigator) navigator->StopNavigation();
}

void GamePlayManager::SetTargetPoint(const glm::vec3& targetPoint) {
    if (navigator) navigator->SetTargetPoint(targetPoint);
}

// Goes over every registered surface of the running world, not just those of the ended mission,
// and passes over surfaces that have no tool.
void GamePlayManager::ResetPaintTools() {
    paintTools().ForEach([](Washable& surface) {
        if (wt::PaintSphere* tool = surface.PaintTool()) tool->initialized = false;
    });
}

}  // namespace washtown
