#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

namespace wt {

class Component;

// Owns the running routines of one world and resumes them once per frame in
// start order.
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
    void Compact();

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    int ticking_ = 0;
};

}  // namespace wt
