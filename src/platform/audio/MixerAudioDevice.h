#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;

namespace wt {

// Voices on SDL_mixer channels. Clips are converted to the device's format
// on first play and kept while the clip lives.
class MixerAudioDevice : public AudioDevice {
public:
    // Null, with an info line, when no sound device opens.
    static std::unique_ptr<MixerAudioDevice> Open();
    ~MixerAudioDevice() override;

    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void Advance(float) override {}

private:
    struct Converted {
        std::vector<unsigned char> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    MixerAudioDevice(int frequency, unsigned short format, int channels);
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    // The channel a voice plays on, or -1 when the voice has ended.
    int ChannelOf(VoiceId voice) const;

    int frequency_;
    unsigned short format_;
    int channels_;
    std::unordered_map<const AudioClip*, Converted> chunks_;
    std::vector<VoiceId> channelVoice_;  // which voice each mixer channel plays
    VoiceId next_ = 1;
};

}  // namespace wt
