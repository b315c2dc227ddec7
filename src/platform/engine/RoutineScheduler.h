#pragma once
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

namespace wt {

class Component;

// Owns the running routines of one world and resumes them once per frame in
// start order. Starting, stopping and stopping all of an owner's routines
// cost no scan of the others, so building and tearing down a town stays linear.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine, const TimeState& time);
    void Stop(std::uint64_t id);
    void StopAll(const Component& owner);
    bool IsRunning(std::uint64_t id) const;
    void Tick(const TimeState& time);
    std::size_t count() const { return entries_.size(); }

private:
    struct Entry {
        std::uint64_t id;
        const Component* owner;
        Ref<Component> ownerHandle;
        Routine::Handle handle;
        bool running = false;
        bool finished = false;
    };
    static bool Ready(const RoutineWait& wait, const TimeState& time);
    // Resumes the routine at `index`; false once it has ended.
    void Resume(std::size_t index);
    void Finish(Entry& entry);
    // The entry of a routine that has not been compacted away, or null.
    const Entry* Find(std::uint64_t id) const;
    Entry* Find(std::uint64_t id) { return const_cast<Entry*>(std::as_const(*this).Find(id)); }
    // Drops ended entries, once no routine is running; `always` false waits
    // until they are half the list, so stopping one routine after another
    // costs no full pass each.
    void Compact(bool always);

    std::vector<Entry> entries_;  // in start order, so ids ascend
    // The ids each owner has in entries_.
    std::unordered_map<const Component*, std::vector<std::uint64_t>> byOwner_;
    std::uint64_t nextId_ = 1;
    int ticking_ = 0;
    std::size_t ended_ = 0;  // entries waiting for Compact
};

}  // namespace wt
