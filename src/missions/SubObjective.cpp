/*
 * Starts and completes one piece of mission work and switches the tracking of its surface to
 * match. Init and CompleteSubObjective set their flag first and raise their event last, so
 * listeners find the new state in place. Objective depends on that order, because its CheckStatus
 * reads completed from inside the completion event.
 */
#include "missions/SubObjective.h"

#include "washing/OffScreenTarget.h"
#include "washing/Washable.h"
#include "washing/WashingCompleteVFX.h"

namespace washtown {

WT_REGISTER_COMPONENT(SubObjective);

void SubObjective::Reflect(wt::TypeBuilder<SubObjective>& t) {
    t.Event("events.onSubObjectiveStart", &SubObjective::events, &Event::onSubObjectiveStart)
        .Event("events.onSubObjectiveComplete", &SubObjective::events, &Event::onSubObjectiveComplete)
        .Field("initiated", &SubObjective::initiated)
        .Field("completed", &SubObjective::completed)
        .Field("washable", &SubObjective::washable)
        .Method("Init", &SubObjective::Init)
        .Method("CompleteSubObjective", &SubObjective::CompleteSubObjective);
}

// A surface cleaned before its step of the job began is not marked again
// when the step begins.
void SubObjective::SetSurfaceTracking(bool enabled) {
    Washable* surface = washable.get();
    if (!surface || !surface->OffScreenTarget()) return;
    // Only enabling is skipped for a finished surface; disabling still goes through.
    if (enabled && surface->shouldBeCompleted) return;
    surface->OffScreenTarget()->SetEnabled(enabled);
    if (wt::Paintable* paintable = surface->Paintable()) paintable->SetEnabled(enabled);
}

void SubObjective::Init() {
    initiated = true;
    SetSurfaceTracking(true);
    events.onSubObjectiveStart.Invoke();
}

void SubObjective::CompleteSubObjective() {
    completed = true;
    SetSurfaceTracking(false);
    // The effect is optional and is looked up on this object alone.
    if (auto* vfx = GetComponent<WashingCompleteVFX>()) vfx->PlayVFX();
    events.onSubObjectiveComplete.Invoke();
}

}  // namespace washtown
