#pragma once
#include "platform/engine/Engine.h"

namespace washtown {

class Washable;

// The smallest unit of a mission's work: reaching a checkpoint, or cleaning
// one surface (`washable`, on the same object).
class SubObjective final : public wt::Component {
public:
    struct Event {
        wt::GameEvent<> onSubObjectiveStart;
        wt::GameEvent<> onSubObjectiveComplete;
    };

    static void Reflect(wt::TypeBuilder<SubObjective>& t);

    Event& Events() { return events; }
    bool Completed() const { return completed; }
    void SetCompleted(bool value) { completed = value; }

    void Init();
    // No guard: completing again raises the event again.
    void CompleteSubObjective();

    Event events;
    bool initiated = false;
    bool completed = false;
    wt::Ref<Washable> washable;

protected:
    // Completes when the surface on its own object is clean.
    void Awake() override;

private:
    // The surface's marker and paintable follow the sub-objective when it has a marker.
    void SetSurfaceTracking(bool enabled);

    wt::ScopedConnection surfaceCleaned_;
};

}  // namespace washtown
