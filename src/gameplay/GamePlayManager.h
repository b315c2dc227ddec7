#pragma once
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Engine.h"
#include "washing/WashableRegistry.h"

namespace wt {
class Button;
class RoadNavigator;
}  // namespace wt

namespace washtown {

class CustomerController;
class Mission;

// The manager of a gameplay scene: brings the town and the controller scene
// up, plays the opening walk and the tutorial tips, and leads each mission
// from its start through the drive, the checkpoint and the conversation to
// first-person washing, re-raising start, completion and abort.
class GamePlayManager : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<GamePlayManager>& t);

    struct Event {
        wt::GameEvent<> onControllerLoaded;
        wt::GameEvent<Mission&> onMissionStart;
        wt::GameEvent<Mission&> onMissionComplete;
        wt::GameEvent<Mission&> onMissionAbort;
        wt::GameEvent<bool> onPlayerReachedCheckPoint;  // true when the player sits in a vehicle
    };

    static inline wt::InstanceOf<GamePlayManager> instance;
    // Every washable surface of the running world by its collider.
    static WashableRegistry& paintTools() { return WashableRegistry::Of(wt::World::Current()); }

    Event& Events() { return events; }

    void OnMissionStarted(Mission& mission);
    void OnMissionComplete(Mission& mission);
    void OnPlayerReachedCheckPoint(bool playerIsInVehicle);
    void AbortMission();
    void StopNavigation();
    void SetTargetPoint(const glm::vec3& targetPoint);
    void ResetPaintTools();
    void FlipShowerTutorial();
    // True from the end of the first-frame routine: missions can be begun.
    bool Ready() const { return ready_; }
    // From the checkpoint's conversation opening until it ends.
    bool InConversation() const { return !conversationListeners_.empty(); }

    bool clickedInTutorial = false;
    std::vector<wt::Ref<Mission>> missions;
    bool disableTutorial = false;
    wt::Ref<wt::GameObject> playerSpawnPoint;
    wt::Ref<wt::GameObject> vehicleSpawnPoint;
    wt::Ref<wt::GameObject> initialCutscene;
    wt::Ref<CustomerController> cutScenePlayer;
    wt::Ref<wt::GameObject> missionsContainer;
    wt::Ref<wt::GameObject> environment;
    wt::Ref<wt::RoadNavigator> navigator;
    Event events;
    wt::Ref<wt::GameObject> tutorial_Joystick;
    wt::Ref<wt::GameObject> tutorial_EnterVehicle;
    wt::Ref<wt::GameObject> tutorial_Map;
    wt::Ref<wt::GameObject> tutorial_TaskStatus;
    wt::Ref<wt::GameObject> tutorial_GunControlAndFlipShower;
    wt::Ref<wt::GameObject> cutSceneObj;
    wt::Ref<Mission> activeMission;

protected:
    void Awake() override;
    void Start() override { StartRoutine(C_FirstFrame()); }

private:
    static constexpr float kTipSeconds = 2.0f;  // a tip's time on screen before it taps itself

    wt::Routine C_FirstFrame();
    wt::Routine C_AutoDismiss(wt::Ref<wt::GameObject> tip, float delay);
    void OnCutSceneEnded();
    void ShowTip(const wt::Ref<wt::GameObject>& tip, const std::function<void()>& onClick = {}, float seconds = kTipSeconds);
    void HideTipsBut(const wt::GameObject& shown) const;
    void ShowCutSceneChild(int index, bool shown) const;
    void BeginTutorialMission();
    void SkipDrive();
    void ShowConversation();
    void OnConversationEnded();
    // Reactions of the tutorial and the checkpoint, named as the flow names them.
    void OnJoystickTipClicked();
    void OnTaskStatusTipClicked();
    void OnPlayerNearVehicleDoor();
    void OnPlayerSitsIn();
    void OnPlayerGotOutAtCheckPoint();
    bool TutorialCompleted() const;
    static bool SkipDrivingForAllLevels();
    static wt::Button* TipButton(wt::GameObject& tip);

    bool tutorialCompleted_ = false;
    bool ready_ = false;
    wt::Ref<Mission> arrivedFor_;  // the mission whose checkpoint was reached
    std::vector<wt::ScopedConnection> missionListeners_;
    std::vector<wt::ScopedConnection> tipListeners_;
    wt::ScopedConnection checkPointListener_;
    wt::ScopedConnection cutSceneListener_;
    std::vector<wt::ScopedConnection> doorListeners_;
    wt::ScopedConnection sitsInListener_;
    wt::ScopedConnection getsOutListener_;
    std::vector<wt::ScopedConnection> conversationListeners_;
};

}  // namespace washtown
