#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/engine/Engine.h"

namespace wt {

// Plays clips on its scene object: one main clip (Play restarts it) and any
// number of overlapping one-shots, all at its pitch. Muting keeps voices
// running silently. Everything it plays stops when it is disabled or
// destroyed, and a disabled source plays nothing.
class AudioSource : public Component {
public:
    static void Reflect(TypeBuilder<AudioSource>& t);

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;  // kept within 0.1..4 when played
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    void Stop();
    // True while the main clip or a one-shot is still sounding.
    bool isPlaying() const;

    bool mute() const { return mute_; }
    void SetMute(bool mute);
    void SetVolume(float value);
    // Retunes what is sounding now as well as what plays next.
    void SetPitch(float value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
        std::shared_ptr<AudioClip> clip;  // kept alive while it plays
    };
    AudioDevice& Device() const;
    float EffectiveVolume(float scale) const { return mute_ ? 0.0f : volume * scale; }
    float EffectivePitch() const;
    void ForgetEndedOneShots();

    VoiceId mainVoice_ = 0;
    std::shared_ptr<AudioClip> mainClip_;
    std::vector<OneShot> oneShots_;
    bool mute_ = false;
};

}  // namespace wt
