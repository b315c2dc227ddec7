#pragma once
#include <vector>

#include "missions/SubObjective.h"
#include "platform/engine/Engine.h"

namespace washtown {

// One step of a mission, done when all of its sub-objectives are.
class Objective : public wt::Component {
public:
    struct Event {
        wt::GameEvent<> onObjectiveStart;
        wt::GameEvent<> onObjectiveComplete;
    };

    static void Reflect(wt::TypeBuilder<Objective>& t);

    std::vector<wt::Ref<SubObjective>>& SubObjectives() { return subObjectives; }
    Event& Events() { return events; }
    bool Completed() const { return completed; }
    int TotalSubObjs() const { return static_cast<int>(subObjectives.size()); }
    int RemainingSubObjs() const;

    void Init();
    void CheckStatus();
    // No guard: completing again raises the event again.
    void CompleteObjective(bool forceComplete = false);

    std::vector<wt::Ref<SubObjective>> subObjectives;
    bool initAllChildSubObjs = false;
    wt::Ref<wt::GameObject> subObjContainer;
    Event events;
    bool initiated = false;
    bool completed = false;

protected:
    void Start() override;

private:
    std::vector<wt::ScopedConnection> subObjectiveListeners_;
};

}  // namespace washtown
