#pragma once
#include <string>

#include "platform/engine/Engine.h"
#include "platform/profiling/ProfilerRecorder.h"
#include "platform/ui/Text.h"

namespace washtown {

// An optional on-screen overlay of frame time, memory and render counters,
// rewritten into one text element every frame while enabled.
class InGameProfiler : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<InGameProfiler>& t);

    // The mean of the recorder's kept samples over its whole capacity, so
    // samples not yet recorded count as zeros; 0 without capacity.
    static double GetRecorderFrameAverage(const wt::ProfilerRecorder& recorder);
    // The overlay's text as it reads now.
    std::string ProfilerText() const;

    wt::ProfilerRecorder systemMemoryRecorder;
    wt::ProfilerRecorder gcMemoryRecorder;
    wt::ProfilerRecorder mainThreadTimeRecorder;
    wt::ProfilerRecorder renderThreadTimeRecorder;
    wt::ProfilerRecorder setPassCallsRecorder;
    wt::ProfilerRecorder drawCallsRecorder;
    wt::ProfilerRecorder verticesRecorder;
    wt::Ref<wt::Text> text_Profiler;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace washtown
