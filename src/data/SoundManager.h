#pragma once
#include <memory>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"

namespace washtown {

// The game's music and interface sounds, through two sources: one looping
// music source and one for overlapping one-shots. The first live instance is
// kept; callers check `instance` and skip the sound when there is none.
class SoundManager : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<SoundManager>& t);

    static inline wt::InstanceOf<SoundManager> instance;

    // The settings' button click, when there is a sound manager.
    static void PlayButtonClick();

    wt::Ref<wt::AudioSource> soundSource;
    wt::Ref<wt::AudioSource> musicSource;

    // Starts `clip` on the music source from its beginning, even when it is already playing.
    void PlayMusic(const std::shared_ptr<wt::AudioClip>& clip);
    // Plays `clip` once on the sound source, over whatever it is playing.
    void PlaySound(const std::shared_ptr<wt::AudioClip>& clip);
    void SetMusicMute(bool mute);
    void SetSoundMute(bool mute);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace washtown
