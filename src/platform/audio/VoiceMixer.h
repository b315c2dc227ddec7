#pragma once
#include <cstdint>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace wt {

// Mixes the playing voices into interleaved 16-bit stereo at the output rate.
// Each voice reads its clip at its own pitch (1 = as recorded, 2 = an octave
// up and twice as fast), interpolating between samples, so one engine loop
// can follow the revs. Not thread-safe: the device that owns it guards it.
class VoiceMixer {
public:
    explicit VoiceMixer(int outputRate) : outputRate_(outputRate) {}

    // 0 when every voice is busy: the sound is dropped.
    VoiceId Play(const AudioClip& clip, float volume, float pitch, bool loop);
    void Stop(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    void SetPitch(VoiceId voice, float pitch);
    bool IsPlaying(VoiceId voice) const;
    // Writes `frames` stereo frames; voices that reach their clip's end go.
    void Mix(std::int16_t* out, int frames);

private:
    struct Voice {
        VoiceId id;
        const AudioClip* clip;
        double position;  // in clip frames
        float volume;
        float pitch;
        bool loop;
        bool ended;
    };
    Voice* Find(VoiceId voice);
    // Adds one voice into the sum; false once it has ended.
    bool Accumulate(Voice& voice, int frames);

    int outputRate_;
    std::vector<Voice> voices_;
    std::vector<float> sum_;  // stereo, kept between calls so mixing does not allocate
    VoiceId next_ = 1;
};

}  // namespace wt
