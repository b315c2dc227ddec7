#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/FrameSystem.h"

namespace wt {

class World;
struct RecorderState;

// The named performance counters of one world. Every frame it publishes
// "Main Thread" (nanoseconds from the start of the frame's systems to the
// end of its components), "System Used Memory" (resident bytes) and
// "GC Reserved Memory" (bytes the heap holds); a renderer publishes
// "Render Thread", "SetPass Calls Count", "Draw Calls Count" and
// "Vertices Count" once per frame it draws. A counter nobody publishes is
// not available, and recorders of it read as invalid.
class Profiler final : public FrameSystem {
public:
    // The world's profiler, added on first use.
    static Profiler& Of(World& world);

    void Publish(std::string_view counter, std::int64_t value);
    bool IsAvailable(std::string_view counter) const;
    // Samples of `counter` go to `recorder` from now on, while it lives.
    void Attach(std::string_view counter, const std::shared_ptr<RecorderState>& recorder);

    void BeginFrame() override;
    void EndFrame() override;

private:
    struct Counter {
        bool available = false;
        std::vector<std::weak_ptr<RecorderState>> recorders;
    };
    std::map<std::string, Counter, std::less<>> counters_;
    std::chrono::steady_clock::time_point frameStart_;
    bool frameStarted_ = false;
};

// Bytes of this process resident in memory, and bytes its heap holds; 0 where unknown.
std::int64_t ResidentMemoryBytes();
std::int64_t HeapReservedBytes();

}  // namespace wt
