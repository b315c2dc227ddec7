#pragma once
#include <cstdint>

namespace wt {

struct AudioClip;

// A playing instance of a clip; 0 is never a voice.
using VoiceId = std::uint64_t;

// Where voices play: a real mixer, or a null device that only keeps time.
// Clips must outlive the voices that play them (sources hold them).
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Pitch 1 plays the clip as recorded; 2 an octave up, in half the time.
    virtual VoiceId Play(const AudioClip& clip, float volume, float pitch, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Called once a frame with real seconds since the last call.
    virtual void Advance(float seconds) = 0;
};

}  // namespace wt
