#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace wt {

enum class ProfilerCategory { Memory, Internal, Render };

struct ProfilerRecorderSample {
    std::int64_t value = 0;
    std::int64_t count = 1;
};

// The samples one recorder keeps, newest last, at most `capacity`.
struct RecorderState {
    std::string counter;
    int capacity = 0;
    std::deque<ProfilerRecorderSample> samples;
    bool disposed = false;

    void Add(std::int64_t value);
};

// Records one counter of the current world's profiler, keeping its last
// `capacity` samples. Copies share the recording; Dispose stops it.
class ProfilerRecorder {
public:
    ProfilerRecorder() = default;
    // Starts recording at once; without a current world the recorder stays
    // invalid. Counter names are unique, so the category only documents.
    static ProfilerRecorder StartNew(ProfilerCategory category, std::string_view counter, int capacity = 1);

    // Whether the counter exists here and the recorder is running.
    bool Valid() const;
    int Capacity() const { return state_ ? state_->capacity : 0; }
    int Count() const { return state_ ? static_cast<int>(state_->samples.size()) : 0; }
    std::int64_t LastValue() const;
    // Copies up to out.size() of the kept samples, oldest first; returns how many.
    int CopyTo(std::span<ProfilerRecorderSample> out) const;
    void Dispose();

private:
    std::shared_ptr<RecorderState> state_;
};

}  // namespace wt
