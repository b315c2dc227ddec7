/*
 * Samples engine counters and turns them into a few lines of text. OnEnable starts the recorders
 * and OnDisable disposes of them, so sampling is tied to the overlay being enabled. In between,
 * Update builds the whole text anew and hands it to the text element, or skips the work when there
 * is none.
 */
#include "ui/level/InGameProfiler.h"

#include <cstdio>
#include <vector>

#include "platform/engine/Reflection.h"

namespace washtown {
namespace {

constexpr double kNanosecondsToMilliseconds = 1e-6;
constexpr std::int64_t kBytesPerMegabyte = 1048576;

// The format must match the type of value, since the compiler can't check it through this
// parameter. Output beyond 95 characters is cut off by snprintf.
std::string Line(const char* format, auto value) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, format, value);
    return std::string(buffer) + "\n";
}

}  // namespace

void InGameProfiler::Reflect(wt::TypeBuilder<InGameProfiler>& t) { t.Field("text_Profiler", &InGameProfiler::text_Profiler); }

void InGameProfiler::OnEnable() {
    using wt::ProfilerCategory;
    using wt::ProfilerRecorder;
    systemMemoryRecorder = ProfilerRecorder::StartNew(ProfilerCategory::Memory, "System Used Memory", 1);
    gcMemoryRecorder = ProfilerRecorder::StartNew(ProfilerCategory::Memory, "GC Reserved Memory", 1);
    // The frame time is averaged, hence 15 samples; the counters read through LastValue need just
    // one.
    mainThreadTimeRecorder = ProfilerRecorder::StartNew(ProfilerCategory::Internal, "Main Thread", 15);
    renderThreadTimeRecorder = ProfilerRecorder::StartNew(ProfilerCategory::Internal, "Render Thread", 15);
    setPassCallsRecorder = ProfilerRecorder::StartNew(ProfilerCategory::Render, "SetPass Calls Count", 1);
    drawCallsRecorder = ProfilerRecorder::StartNew(ProfilerCategory::Render, "Draw Calls Count", 1);
    verticesRecorder = ProfilerRecorder::StartNew(ProfilerCategory::Render, "Vertices Count", 1);
}

void InGameProfiler::OnDisable() {
    // The list holds pointers so that the members themselves are disposed of, not copies of them.
    for (wt::ProfilerRecorder* recorder : {&systemMemoryRecorder, &gcMemoryRecorder, &mainThreadTimeRecorder,
                                           &renderThreadTimeRecorder, &setPassCallsRecorder, &drawCallsRecorder,
                                           &verticesRecorder})
        recorder->Dispose();
}

double InGameProfiler::GetRecorderFrameAverage(const wt::ProfilerRecorder& recorder) {
    const int capacity = recorder.Capacity();
    if (capacity == 0) return 0.0;
    // Starting from zeros keeps slots that CopyTo leaves alone harmless to the sum: three samples
    // of 15 ms in a capacity of 15 average to 3 ms.
    std::vector<wt::ProfilerRecorderSample> samples(static_cast<std::size_t>(capacity), wt::ProfilerRecorderSample{0, 0});
    recorder.CopyTo(samples);
    double sum = 0.0;
    for (const wt::ProfilerRecorderSample& sample : samples) sum += static_cast<double>(sample.value);
    return sum / capacity;
}

std::string InGameProfiler::ProfilerText() const {
    std::string text;
    text += Line("Frame Time: %.1f ms", GetRecorderFrameAverage(mainThreadTimeRecorder) * kNanosecondsToMilliseconds);
    // Integer division drops the fraction, so 1.9 MB reads as 1. The cast matches %lld on
    // platforms where the 64-bit type is long.
    text += Line("GC Memory: %lld MB", static_cast<long long>(gcMemoryRecorder.LastValue() / kBytesPerMegabyte));
    text += Line("System Memory: %lld MB", static_cast<long long>(systemMemoryRecorder.LastValue() / kBytesPerMegabyte));
    // A render counter whose recorder is not valid loses its line instead of showing a misleading
    // zero.
    if (setPassCallsRecorder.Valid()) text += Line("SetPass Calls: %lld", static_cast<long long>(setPassCallsRecorder.LastValue()));
    if (drawCallsRecorder.Valid()) text += Line("Draw Calls: %lld", static_cast<long long>(drawCallsRecorder.LastValue()));
    if (verticesRecorder.Valid()) text += Line("Vertices: %lld", static_cast<long long>(verticesRecorder.LastValue()));
    return text;
}

void InGameProfiler::Update() {
    if (text_Profiler) text_Profiler->SetText(ProfilerText());
}

WT_REGISTER_COMPONENT(InGameProfiler);

}  // namespace washtown
