/*
 * Plays music and interface sounds through two separate audio sources, so each can be muted alone.
 * Awake claims the shared instance and OnDestroy gives it up; PlayButtonClick goes through that
 * instance. A missing source or clip results in silence, not a failure.
 */
#include "data/SoundManager.h"

#include "data/GameSettings.h"
#include "platform/engine/Reflection.h"


namespace washtown {

WT_REGISTER_COMPONENT(SoundManager);

namespace {
constexpr const char* kMissingClip = "provided audio clip is null";
}

void SoundManager::Reflect(wt::TypeBuilder<SoundManager>& t) {
    t.Field("soundSource", &SoundManager::soundSource)
        .Field("musicSource", &SoundManager::musicSource)
        .Method("SetMusicMute", &SoundManager::SetMusicMute)
        .Method("SetSoundMute", &SoundManager::SetSoundMute);
}

void SoundManager::Awake() { instance.KeepFirst(*this); }

void SoundManager::PlayButtonClick() {
    if (!instance) return;
    // Settings that fail to load also mean no click.
    if (GameSettings* settings = GameSettings::Instance()) instance->PlaySound(settings->SoundClips().buttonClick);
}

void SoundManager::OnDestroy() {
    // Only the kept instance clears the slot; without the test, destroying a duplicate would
    // silence the one still in use.
    if (instance.get() == this) instance.reset();
}

void SoundManager::PlayMusic(const std::shared_ptr<wt::AudioClip>& clip) {
    // A null clip is logged and leaves the current music playing, so it cannot be used to stop it.
    if (!clip) {
        wt::Log::Info(kMissingClip);
        return;
    }
    if (!musicSource) return;
    // The clip must be set before Play, which starts whatever clip the source holds.
    musicSource->clip = clip;
    musicSource->Play();
}

void SoundManager::PlaySound(const std::shared_ptr<wt::AudioClip>& clip) {
    if (!clip) {
        wt::Log::Info(kMissingClip);
        return;
    }
    if (soundSource) soundSource->PlayOneShot(clip);
}

void SoundManager::SetMusicMute(bool mute) {
    if (musicSource) musicSource->SetMute(mute);
}

void SoundManager::SetSoundMute(bool mute) {
    if (soundSource) soundSource->SetMute(mute);
}

}  // namespace washtown
