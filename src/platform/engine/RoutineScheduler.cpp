/*
 * Steps coroutines and owns their frames from Start until they end. An awaiter stores its wait in
 * the coroutine's promise, and Tick resumes a routine once that wait is met. A routine can start
 * or stop others, or itself, in the middle of a step; so ending one only marks it while it runs,
 * and entries are removed only when no step or tick is in progress. Entries stay sorted by id,
 * which lookups rely on. A RoutineHandle carries just the id and asks the current World about it.
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace wt {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrows the exception in flight so the handlers can sort it by type. Once this returns,
        // the coroutine goes to its final suspend point and counts as done, so a failure ends only
        // that routine.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine failed: ") + e.what());
    } catch (...) {
        Log::Error("A routine failed");
    }
}

namespace detail {
void Suspend(Routine::Handle handle, RoutineWait wait) {
    // Stamps the frame here for every kind of wait, replacing the 0 the awaiters pass.
    wait.frame = World::Current().time().frameCount;
    handle.promise().wait = std::move(wait);
}
}  // namespace detail

void NextFrame::await_suspend(Routine::Handle handle) const { detail::Suspend(handle, {}); }

void WaitForSeconds::await_suspend(Routine::Handle handle) const {
    // The deadline is absolute: waiting 2.5 seconds at game time 10 stores 12.5.
    detail::Suspend(handle, {RoutineWait::Kind::ScaledSeconds, World::Current().time().time + seconds, 0, {}});
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle handle) const {
    detail::Suspend(handle, {RoutineWait::Kind::RealSeconds, World::Current().time().unscaledTime + seconds, 0, {}});
}

void WaitUntil::await_suspend(Routine::Handle handle) const {
    detail::Suspend(handle, {RoutineWait::Kind::Condition, 0.0, 0, condition});
}

bool RoutineHandle::IsDone() const {
    World* world = World::TryCurrent();
    // A default handle, and any handle when there is no World, counts as done.
    return id_ == 0 || !world || !world->routines().IsRunning(id_);
}

void RoutineHandle::Stop() {
    if (World* world = World::TryCurrent(); world && id_ != 0) world->routines().Stop(id_);
}

RoutineScheduler::~RoutineScheduler() {
    for (Entry& entry : entries_)
        if (entry.handle) entry.handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, const TimeState&) {
    // Takes over the coroutine frame, so the Routine's destructor no longer destroys it and the
    // scheduler must.
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    // Ids only grow and are appended in order, which keeps the entries sorted for the binary
    // search in Find.
    const std::uint64_t id = nextId_++;
    // The raw pointer serves as the key into byOwner_; the Ref is what reveals that the owner has
    // been destroyed.
    entries_.push_back(Entry{id, &owner, Ref<Component>(owner), handle});
    byOwner_[&owner].push_back(id);
    Resume(entries_.size() - 1);
    return RoutineHandle(id);
}

void RoutineScheduler::Resume(std::size_t index) {
    Routine::Handle handle = entries_[index].handle;
    entries_[index].running = true;
    ++ticking_;
    // The step may start or stop routines. While ticking_ is above zero nothing is compacted, so
    // the index stays valid even if the vector reallocates.
    handle.resume();
    --ticking_;
    // The vector may have grown while the routine ran: look the entry up again.
    Entry& entry = entries_[index];
    entry.running = false;
    if (handle.done()) entry.finished = true;
    // Also covers a routine that was stopped during its own step: Finish only marked it then, and
    // can destroy the frame now.
    if (entry.finished) Finish(entry);
    // Must come last, since compaction can move or erase the entry referred to above.
    if (ticking_ == 0) Compact(false);
}

void RoutineScheduler::Finish(Entry& entry) {
    entry.finished = true;
    if (entry.running || !entry.handle) return;  // destroyed once it returns from its step
    entry.handle.destroy();
    entry.handle = {};
    // Counts entries whose frame is gone but which still occupy the vector; Compact uses it to
    // decide whether a sweep pays.
    ++ended_;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) const {
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                                     [](const Entry& entry, std::uint64_t wanted) { return entry.id < wanted; });
    return it != entries_.end() && it->id == id ? &*it : nullptr;
}

void RoutineScheduler::Stop(std::uint64_t id) {
    if (Entry* entry = Find(id); entry && !entry->finished) Finish(*entry);
    if (ticking_ == 0) Compact(false);
}

void RoutineScheduler::StopAll(const Component& owner) {
    const auto owned = byOwner_.find(&owner);
    if (owned == byOwner_.end()) return;
    for (const std::uint64_t id : owned->second)
        if (Entry* entry = Find(id); entry && !entry->finished) Finish(*entry);
    // Waits until the loop is over because compaction erases ids from the very list being walked.
    if (ticking_ == 0) Compact(false);
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    const Entry* entry = Find(id);
    return entry && !entry->finished;
}

bool RoutineScheduler::Ready(const RoutineWait& wait, const TimeState& time) {
    // A zero-second wait begun in frame 7 is thus ready in frame 8 at the earliest.
    if (time.frameCount <= wait.frame) return false;
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::ScaledSeconds: return time.time >= wait.until;
        case RoutineWait::Kind::RealSeconds: return time.unscaledTime >= wait.until;
        // An empty condition counts as met, as calling an empty std::function would throw.
        case RoutineWait::Kind::Condition: return !wait.condition || wait.condition();
    }
    return true;
}

void RoutineScheduler::Tick(const TimeState& time) {
    ++ticking_;
    // Fixed up front: routines started during this tick already had their first step in Start and
    // are left for the next one.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].finished) continue;
        // Checked before Ready, so a condition that uses the owner is not evaluated after the
        // owner is gone.
        if (!entries_[i].ownerHandle) {  // owner destroyed
            Finish(entries_[i]);
            continue;
        }
        if (Ready(entries_[i].handle.promise().wait, time)) Resume(i);
    }
    --ticking_;
    Compact(true);
}

void RoutineScheduler::Compact(bool always) {
    // Outside Tick, a sweep waits until at least half the entries have ended: with 10 entries, 4
    // ended are left alone and 5 trigger it.
    if (ended_ == 0 || (!always && ended_ * 2 < entries_.size())) return;
    ended_ = 0;
    // erase_if keeps the remaining order, so the ids stay sorted.
    std::erase_if(entries_, [this](const Entry& entry) {
        if (!entry.finished || entry.handle) return false;
        // The owner may already be destroyed; its address is only a key here and is not
        // dereferenced. Start added every id to this map, so the lookup succeeds.
        auto owned = byOwner_.find(entry.owner);
        std::erase(owned->second, entry.id);
        if (owned->second.empty()) byOwner_.erase(owned);
        return true;
    });
}

}  // namespace wt
