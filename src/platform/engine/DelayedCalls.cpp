/*
 * Keeps a list of method calls waiting for their time and runs those that are due on each Tick. A
 * call holds its target twice: as a Ref that tells whether it still lives, and as a plain address
 * that is only compared, never followed.
 */
#include "platform/engine/DelayedCalls.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflection.h"

namespace wt {

void DelayedCalls::Schedule(Component& target, std::string_view method, double due) {
    calls_.push_back(Call{nextSequence_++, Ref<Component>(target), &target, std::string(method), due});
}

void DelayedCalls::Cancel(const Component& target) {
    std::erase_if(calls_, [&](const Call& call) { return call.owner == &target; });
}

void DelayedCalls::Cancel(const Component& target, std::string_view method) {
    std::erase_if(calls_, [&](const Call& call) { return call.owner == &target && call.method == method; });
}

void DelayedCalls::CancelDestroyed() {
    std::erase_if(calls_, [](const Call& call) { return !call.target; });
}

bool DelayedCalls::IsPending(const Component& target, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& call) { return call.owner == &target && call.method == method; });
}

void DelayedCalls::Tick(double now) {
    std::vector<Call> due;
    // Due calls are moved out before any runs, so a method that schedules another changes calls_
    // and not the list being walked.
    std::erase_if(calls_, [&](Call& call) {
        if (call.due > now) return false;
        due.push_back(std::move(call));
        return true;
    });
    std::sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
        // std::sort does not keep the order of equals, so the sequence makes two calls due at 12.0
        // run as they were scheduled.
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    for (const Call& call : due) {
        Component* target = call.target.get();
        if (!target) continue;  // destroyed meanwhile
        if (const MethodInfo* method = target->type().FindMethod(call.method)) method->call(*target, {});
    }
}

}  // namespace wt
