#pragma once
#include "platform/engine/Engine.h"

namespace washtown {

// Turns its object's lifecycle moments into events for scene data, and offers
// the enable and first-frame moments again after a delay.
class LifecycleEvents : public wt::Component {
public:
    struct Event {
        wt::GameEvent<> onEnable;
        wt::GameEvent<> onDisable;
        wt::GameEvent<> onStart;
        wt::GameEvent<> onDestroy;
    };
    struct DelayedEvent {
        float delay = 0.0f;  // seconds of scaled time
        wt::GameEvent<> delayedEvent;
    };

    static void Reflect(wt::TypeBuilder<LifecycleEvents>& t);

    Event& Events1() { return events; }
    DelayedEvent& DelayedOnEnable() { return delayedOnEnable; }
    DelayedEvent& DelayedOnStart() { return delayedOnStart; }

    Event events;
    DelayedEvent delayedOnEnable;
    DelayedEvent delayedOnStart;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    wt::Routine C_DelayedOnEnable();
    wt::Routine C_DelayedOnStart();
};

}  // namespace washtown
