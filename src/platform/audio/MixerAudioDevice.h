#pragma once
#include <cstdint>
#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/VoiceMixer.h"

namespace wt {

// Voices mixed by our own mixer into an SDL audio device (16-bit stereo;
// SDL converts to whatever the hardware wants). The device's thread calls
// the mixer; every change from the frame loop holds the device's lock.
class MixerAudioDevice : public AudioDevice {
public:
    // Null, with an info line, when no sound device opens.
    static std::unique_ptr<MixerAudioDevice> Open();
    ~MixerAudioDevice() override;

    VoiceId Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    bool IsPlaying(VoiceId voice) const override;
    void Advance(float) override {}

private:
    explicit MixerAudioDevice(int frequency) : mixer_(frequency) {}
    static void Fill(void* self, std::uint8_t* stream, int length);

    std::uint32_t device_ = 0;  // SDL_AudioDeviceID
    VoiceMixer mixer_;
};

}  // namespace wt
