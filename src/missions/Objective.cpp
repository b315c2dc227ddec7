/*
 * Collects sub-objectives, starts them and raises an event once none is left open. Start must run
 * before Init, since it fills the list from subObjContainer and listens to the completion of the
 * entries. Init then starts either the whole list or its first entry. A completed sub-objective
 * leads back to CheckStatus, which calls CompleteObjective when the rest are done too.
 */
#include "missions/Objective.h"

#include <algorithm>

#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_COMPONENT(Objective);

void Objective::Reflect(wt::TypeBuilder<Objective>& t) {
    t.Field("initAllChildSubObjs", &Objective::initAllChildSubObjs)
        .Field("subObjContainer", &Objective::subObjContainer)
        .Event("events.onObjectiveStart", &Objective::events, &Event::onObjectiveStart)
        .Event("events.onObjectiveComplete", &Objective::events, &Event::onObjectiveComplete)
        .Field("initiated", &Objective::initiated)
        .Field("completed", &Objective::completed)
        .Method("Init", &Objective::Init)
        .Method("CheckStatus", &Objective::CheckStatus)
        .Method("CompleteObjective", &Objective::CompleteObjective);
}

void Objective::Start() {
    subObjectives.clear();
    if (!subObjContainer) {
        wt::Log::Warning("Objective '" + gameObject().path() + "' has no subObjContainer");
        return;
    }
    subObjectiveListeners_.clear();
    for (SubObjective* sub : subObjContainer->GetComponentsInChildren<SubObjective>(true)) {
        subObjectives.emplace_back(sub);
        subObjectiveListeners_.emplace_back(sub->events.onSubObjectiveComplete.AddListener([this] { CheckStatus(); }));
    }
}

int Objective::RemainingSubObjs() const {
    // Empty refs count as not remaining, although TotalSubObjs still includes them: of three
    // entries, one empty and one completed, 1 of 3 remains.
    return static_cast<int>(std::count_if(subObjectives.begin(), subObjectives.end(),
                                          [](const wt::Ref<SubObjective>& s) { return s && !s->completed; }));
}

void Objective::Init() {
    if (initAllChildSubObjs) {
        for (auto& sub : subObjectives)
            if (sub) sub->Init();
    } else if (!subObjectives.empty() && subObjectives.front()) {
        // Nothing in this class starts the later entries; their Init has to be called from
        // elsewhere.
        subObjectives.front()->Init();
    } else {
        wt::Log::Error("Objective '" + gameObject().path() + "' was started without sub-objectives");
    }
    initiated = true;
    events.onObjectiveStart.Invoke();
}

void Objective::CheckStatus() {
    // An empty ref counts as done, so a vanished sub-objective cannot block the objective. An
    // empty list passes as well.
    if (std::all_of(subObjectives.begin(), subObjectives.end(),
                    [](const wt::Ref<SubObjective>& s) { return !s || s->completed; }))
        CompleteObjective(false);
}

void Objective::CompleteObjective(bool forceComplete) {
    // Completing a sub-objective runs listeners that may reach the list through SubObjectives(),
    // so the walk uses an index and rereads the size.
    if (forceComplete)
        for (std::size_t i = 0; i < subObjectives.size(); ++i)
            if (SubObjective* sub = subObjectives[i].get()) sub->CompleteSubObjective();
    completed = true;
    events.onObjectiveComplete.Invoke();
}

}  // namespace washtown
