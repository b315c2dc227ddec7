/*
 * Buffers the values of one profiler counter in a state object that copies of a recorder share.
 * StartNew creates that state and attaches it to the profiler; values enter through
 * RecorderState::Add and are read back from the same deque.
 */
#include "platform/profiling/ProfilerRecorder.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/profiling/Profiler.h"

namespace wt {

void RecorderState::Add(std::int64_t value) {
    if (disposed || capacity <= 0) return;
    // At capacity 3, adding 4 to 1, 2, 3 drops the 1 and leaves 2, 3, 4.
    samples.push_back(ProfilerRecorderSample{value, 1});
    while (static_cast<int>(samples.size()) > capacity) samples.pop_front();
}

ProfilerRecorder ProfilerRecorder::StartNew(ProfilerCategory, std::string_view counter, int capacity) {
    ProfilerRecorder recorder;
    World* world = World::TryCurrent();
    if (!world) return recorder;
    recorder.state_ = std::make_shared<RecorderState>();
    recorder.state_->counter = std::string(counter);
    recorder.state_->capacity = std::max(capacity, 0);
    Profiler::Of(*world).Attach(counter, recorder.state_);
    return recorder;
}

bool ProfilerRecorder::Valid() const {
    if (!state_ || state_->disposed) return false;
    World* world = World::TryCurrent();
    return world && Profiler::Of(*world).IsAvailable(state_->counter);
}

std::int64_t ProfilerRecorder::LastValue() const {
    return state_ && !state_->samples.empty() ? state_->samples.back().value : 0;
}

int ProfilerRecorder::CopyTo(std::span<ProfilerRecorderSample> out) const {
    if (!state_) return 0;
    const std::size_t n = std::min(out.size(), state_->samples.size());
    // Starting n before the end picks the newest samples: with five kept and room for two, the
    // fourth and fifth.
    std::copy(state_->samples.end() - static_cast<std::ptrdiff_t>(n), state_->samples.end(), out.begin());
    return static_cast<int>(n);
}

void ProfilerRecorder::Dispose() {
    // Set the flag before letting go: other copies still hold this state, and it is what stops Add
    // for them.
    if (state_) state_->disposed = true;
    state_.reset();
}

}  // namespace wt
