/*
 * Forwards lifecycle callbacks to events straight away, and starts a coroutine for the delayed
 * form of enabling and starting. Disabling and destruction have no delayed form.
 */
#include "missions/LifecycleEvents.h"

#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_COMPONENT(LifecycleEvents);

void LifecycleEvents::Reflect(wt::TypeBuilder<LifecycleEvents>& t) {
    // The dotted keys reach into the nested structs through a pair of member pointers, which keeps
    // the two delays and their events apart.
    t.Event("events.onEnable", &LifecycleEvents::events, &Event::onEnable)
        .Event("events.onDisable", &LifecycleEvents::events, &Event::onDisable)
        .Event("events.onStart", &LifecycleEvents::events, &Event::onStart)
        .Event("events.onDestroy", &LifecycleEvents::events, &Event::onDestroy)
        .Field("delayedOnEnable.delay", &LifecycleEvents::delayedOnEnable, &DelayedEvent::delay)
        .Event("delayedOnEnable.delayedEvent", &LifecycleEvents::delayedOnEnable, &DelayedEvent::delayedEvent)
        .Field("delayedOnStart.delay", &LifecycleEvents::delayedOnStart, &DelayedEvent::delay)
        .Event("delayedOnStart.delayedEvent", &LifecycleEvents::delayedOnStart, &DelayedEvent::delayedEvent);
}

void LifecycleEvents::OnEnable() {
    events.onEnable.Invoke();
    // Started on every enabling, after the immediate event, so a listener of onEnable can still
    // change the delay.
    StartRoutine(C_DelayedOnEnable());
}

void LifecycleEvents::Start() {
    events.onStart.Invoke();
    StartRoutine(C_DelayedOnStart());
}

void LifecycleEvents::OnDisable() { events.onDisable.Invoke(); }

void LifecycleEvents::OnDestroy() { events.onDestroy.Invoke(); }

wt::Routine LifecycleEvents::C_DelayedOnEnable() {
    // The delay is read when the routine gets here; the event is looked up only once the wait is
    // over.
    co_await wt::WaitForSeconds{delayedOnEnable.delay};
    delayedOnEnable.delayedEvent.Invoke();
}

wt::Routine LifecycleEvents::C_DelayedOnStart() {
    co_await wt::WaitForSeconds{delayedOnStart.delay};
    delayedOnStart.delayedEvent.Invoke();
}

}  // namespace washtown
