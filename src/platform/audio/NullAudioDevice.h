#pragma once
#include <unordered_map>

#include "platform/audio/AudioDevice.h"

namespace wt {

// Plays nothing but keeps each voice's place in time, so a clip "ends" after
// its length exactly as on a real device; headless runs and tests use it.
class NullAudioDevice : public AudioDevice {
public:
    VoiceId Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(VoiceId voice) override { voices_.erase(voice); }
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    bool IsPlaying(VoiceId voice) const override { return voices_.count(voice) != 0; }
    void Advance(float seconds) override;

    float Volume(VoiceId voice) const;
    std::size_t playingCount() const { return voices_.size(); }

private:
    struct Voice {
        float remaining;
        float length;
        float volume;
        float pitch;
        bool loop;
    };
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
};

}  // namespace wt
