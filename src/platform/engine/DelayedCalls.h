#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Ref.h"

namespace wt {

class Component;

// Calls of methods by name after a delay in scaled game time.
class DelayedCalls {
public:
    void Schedule(Component& target, std::string_view method, double due);
    void Cancel(const Component& target);
    void Cancel(const Component& target, std::string_view method);
    // Drops the calls of every destroyed component in one pass, however many went at once.
    void CancelDestroyed();
    bool IsPending(const Component& target, std::string_view method) const;
    // Runs every call that is due, earliest first; calls made meanwhile wait for the next tick.
    void Tick(double now);

private:
    struct Call {
        std::uint64_t sequence;
        Ref<Component> target;
        const Component* owner;
        std::string method;
        double due;
    };
    std::vector<Call> calls_;
    std::uint64_t nextSequence_ = 0;
};

}  // namespace wt
