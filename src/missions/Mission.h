#pragma once
#include <vector>

#include "missions/MissionDetail.h"
#include "missions/Objective.h"
#include "platform/engine/Engine.h"
#include "platform/navigation/MapIcon.h"

namespace washtown {

class ConversationUI;
class CustomerContainer;
class Washable;

// One customer job: objectives in order, progress as the mean cleaned
// fraction of its surfaces, completion carried upward by events.
class Mission : public wt::Component {
public:
    struct Event {
        wt::GameEvent<Mission&> onMissionStart;
        wt::GameEvent<Mission&> onMissionComplete;
    };

    static void Reflect(wt::TypeBuilder<Mission>& t);

    std::vector<wt::Ref<Objective>>& Objectives() { return objectives; }
    int GroupID() const { return groupID; }
    wt::MapIcon* MapIcon() const { return mapIcon.get(); }
    ConversationUI* ConversationUi() const;
    float PercentageToOpenSkipLevelPopup() const { return percentageToOpenSkipLevelPopup; }
    void SetPercentageToOpenSkipLevelPopup(float value) { percentageToOpenSkipLevelPopup = value; }
    MissionDetail& Info() { return missionDetail; }
    Event& Events() { return events; }
    bool Completed() const { return completed; }
    int TotalObjs() const { return static_cast<int>(objectives.size()); }
    int RemainingObjs() const;

    void Begin();
    void CheckStatus();
    void CompleteMission(bool forceComplete = false);
    void Abort();
    void OnMissionStart(Mission& mission);
    void OnMissionComplete(Mission& mission);
    void SwitchToFPSMode();
    void SwitchToTPSMode();
    void SetActiveUserControls(bool setActive);
    void MarkAsComplete();
    void MarkAsNotCompleted();
    // The mean cleaned fraction of the surfaces collected on creation; 0 without any.
    float Progress();
    // Raised every frame by each started, enabled mission of the running
    // world with its progress; the controller manager listens.
    static wt::GameEvent<float>& ProgressReported();

    std::vector<wt::Ref<Objective>> objectives;
    std::vector<wt::Ref<Washable>> washables;
    bool debug_Complete = false;
    wt::Ref<wt::GameObject> playerRePosTransform;
    int groupID = -1;
    wt::Ref<wt::MapIcon> mapIcon;
    wt::Ref<wt::GameObject> primaryObjsContainer;
    wt::Ref<CustomerContainer> customerContainer;
    wt::Ref<ConversationUI> conversationUi;
    wt::Ref<wt::GameObject> levelObjs;
    float percentageToOpenSkipLevelPopup = 0.0f;
    MissionDetail missionDetail;
    Event events;
    bool started = false;
    bool completed = false;

protected:
    void Awake() override;
    void Update() override;

private:
    void OnFirstObjectiveComplete();
    wt::GameObject* FirstLevelObject() const;
    bool warnedWithoutSurfaces_ = false;
    std::vector<wt::ScopedConnection> objectiveListeners_;
};

}  // namespace washtown
