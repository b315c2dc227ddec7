/*
 * Passes named counter values to the recorders attached to them, and publishes frame time and two
 * memory figures at the end of each measured frame. BeginFrame stores the start time that EndFrame
 * measures from. Recorders are held weakly, so one is detached when its owner releases it.
 */
#include "platform/profiling/Profiler.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "platform/engine/World.h"
#include "platform/profiling/ProfilerRecorder.h"

namespace wt {

Profiler& Profiler::Of(World& world) {
    if (Profiler* existing = world.GetSystem<Profiler>()) return *existing;
    return world.AddSystem(std::make_unique<Profiler>());
}

void Profiler::Publish(std::string_view counter, std::int64_t value) {
    auto it = counters_.find(counter);
    if (it == counters_.end()) it = counters_.emplace(std::string(counter), Counter{}).first;
    Counter& c = it->second;
    c.available = true;
    // Released recorders are cleared out here, not in Attach, so a counter that is never published
    // keeps its expired entries.
    std::erase_if(c.recorders, [](const std::weak_ptr<RecorderState>& r) { return r.expired(); });
    for (const auto& weak : c.recorders)
        if (auto recorder = weak.lock()) recorder->Add(value);
}

bool Profiler::IsAvailable(std::string_view counter) const {
    const auto it = counters_.find(counter);
    return it != counters_.end() && it->second.available;
}

// Attaching may come before the first Publish: the counter is created but stays unavailable until
// a value arrives.
void Profiler::Attach(std::string_view counter, const std::shared_ptr<RecorderState>& recorder) {
    auto it = counters_.find(counter);
    if (it == counters_.end()) it = counters_.emplace(std::string(counter), Counter{}).first;
    it->second.recorders.push_back(recorder);
}

void Profiler::BeginFrame() {
    frameStart_ = std::chrono::steady_clock::now();
    frameStarted_ = true;
}

void Profiler::EndFrame() {
    if (!frameStarted_) return;  // added in the middle of a frame
    const auto elapsed = std::chrono::steady_clock::now() - frameStart_;
    Publish("Main Thread", std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count());
    Publish("System Used Memory", ResidentMemoryBytes());
    Publish("GC Reserved Memory", HeapReservedBytes());
}

std::int64_t ResidentMemoryBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t pages = 0, resident = 0;
    // The first two fields are total and resident size in pages: 2560 resident pages of 4096 bytes
    // give 10485760.
    if (!(statm >> pages >> resident)) return 0;
    return resident * static_cast<std::int64_t>(sysconf(_SC_PAGESIZE));
}

std::int64_t HeapReservedBytes() {
    const struct mallinfo2 info = mallinfo2();
    // Memory in the main heap plus blocks mapped separately, including heap space that is
    // currently free.
    return static_cast<std::int64_t>(info.arena + info.hblkhd);
}

}  // namespace wt
