/*
 * Starts, retunes and stops voices on the world's audio device for one component. The main voice
 * and the one-shots are kept as ids, each beside a shared pointer to its clip, because the device
 * only refers to the clip it plays. Voices are therefore stopped before their clips are let go.
 * The volume and pitch fields keep what was asked for, and the Effective methods work out what the
 * device is told.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/assets/AssetCodec.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Reflection.h"

namespace wt {

WT_REGISTER_COMPONENT(AudioSource);

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute_)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("SetMute", &AudioSource::SetMute)
        .Method("SetPitch", &AudioSource::SetPitch);
}

namespace {
// Beyond these a clip is a rumble or a squeak, and a pitch of 0 never ends.
constexpr float kMinPitch = 0.1f;
constexpr float kMaxPitch = 4.0f;
}  // namespace

// Looked up anew for each use. A world without audio gets a silent device here, so callers always
// have one to talk to.
AudioDevice& AudioSource::Device() const { return AudioSystem::Of(gameObject().world()).device(); }

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

// A disabled source plays nothing: disabling it has already stopped it.
void AudioSource::Play() {
    if (!clip || !isActiveAndEnabled()) return;
    AudioDevice& device = Device();
    // The old voice must stop before mainClip_ is replaced, since that may drop the last reference
    // to samples the device is still reading.
    if (mainVoice_) device.Stop(mainVoice_);
    // A reference apart from `clip`, so that assigning another clip to the field does not free the
    // one now sounding.
    mainClip_ = clip;
    mainVoice_ = device.Play(*mainClip_, EffectiveVolume(1.0f), EffectivePitch(), loop);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    // One-shots end without telling the source, so the finished ones are cleared out here;
    // otherwise the list would grow and keep their clips in memory.
    ForgetEndedOneShots();
    const VoiceId voice = Device().Play(*oneShot, EffectiveVolume(volumeScale), EffectivePitch(), false);
    // A voice of 0 means the device did not start the clip, so there is nothing to track.
    if (voice) oneShots_.push_back({voice, volumeScale, oneShot});
}

void AudioSource::Stop() {
    // Returning early also keeps a source that has played nothing from creating an audio system
    // just because it is disabled.
    if (!mainVoice_ && oneShots_.empty()) return;
    AudioDevice& device = Device();
    if (mainVoice_) device.Stop(mainVoice_);
    mainVoice_ = 0;
    mainClip_.reset();
    for (const OneShot& shot : oneShots_) device.Stop(shot.voice);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    const AudioDevice& device = Device();
    if (mainVoice_ && device.IsPlaying(mainVoice_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [&](const OneShot& shot) { return device.IsPlaying(shot.voice); });
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    // Sends the unchanged volume again so that sounding voices pick up the new mute state;
    // `volume` survives muting and comes back afterwards.
    SetVolume(volume);
}

void AudioSource::SetVolume(float value) {
    volume = value;
    AudioDevice& device = Device();
    if (mainVoice_) device.SetVolume(mainVoice_, EffectiveVolume(1.0f));
    // Each one-shot keeps its own scale, so a new volume does not flatten them: volume 0.5 with
    // scale 0.4 plays at 0.2.
    for (const OneShot& shot : oneShots_) device.SetVolume(shot.voice, EffectiveVolume(shot.volumeScale));
}

// Written so that a NaN, too, plays at the lowest pitch.
float AudioSource::EffectivePitch() const { return pitch >= kMinPitch ? std::min(pitch, kMaxPitch) : kMinPitch; }

void AudioSource::SetPitch(float value) {
    // Stored as given and limited only on the way to the device: 10 stays 10 in the field but
    // plays at 4.
    pitch = value;
    AudioDevice& device = Device();
    if (mainVoice_) device.SetPitch(mainVoice_, EffectivePitch());
    for (const OneShot& shot : oneShots_) device.SetPitch(shot.voice, EffectivePitch());
}

void AudioSource::ForgetEndedOneShots() {
    AudioDevice& device = Device();
    std::erase_if(oneShots_, [&](const OneShot& shot) { return !device.IsPlaying(shot.voice); });
}

}  // namespace wt
