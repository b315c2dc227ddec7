/*
 * Passes a component's requests on to its world, which keeps the routines and delayed calls. Each
 * function here goes through owner_ or type_, which start out null, so none can be called from a
 * component's constructor.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace wt {

Transform& Component::transform() const { return owner_->transform(); }

const std::string& Component::name() const { return owner_->name(); }

void Component::SetEnabled(bool enabled) { owner_->world().SetEnabled(*this, enabled); }

RoutineHandle Component::StartRoutine(Routine routine) {
    World& world = owner_->world();
    if (destroyed_ || !owner_->activeInHierarchy()) {
        Log::Error("Routine couldn't be started because the game object '" + owner_->name() + "' is inactive!");
        return {};
    }
    return world.routines().Start(*this, std::move(routine), world.time());
}

void Component::StopRoutine(RoutineHandle& routine) {
    owner_->world().routines().Stop(routine.id());
    // The caller's handle is cleared too, so it does not keep the id of a stopped routine.
    routine = {};
}

void Component::StopAllRoutines() { owner_->world().routines().StopAll(*this); }

void Component::Invoke(std::string_view method, float delay) {
    // An unknown name is logged here because DelayedCalls::Tick skips one without a word.
    if (!type_->FindMethod(method)) {
        Log::Error("Trying to Invoke method: " + type_->name + "." + std::string(method) + " couldn't be called.");
        return;
    }
    World& world = owner_->world();
    // The due time is absolute: a delay of 2.5 asked for at time 10 is due at 12.5.
    world.delayedCalls().Schedule(*this, method, world.time().time + static_cast<double>(delay));
}

void Component::CancelInvoke() { owner_->world().delayedCalls().Cancel(*this); }

void Component::CancelInvoke(std::string_view method) { owner_->world().delayedCalls().Cancel(*this, method); }

bool Component::IsInvoking(std::string_view method) const {
    return owner_->world().delayedCalls().IsPending(*this, method);
}

}  // namespace wt
