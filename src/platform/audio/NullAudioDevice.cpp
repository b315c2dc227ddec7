/*
 * Keeps a table of voices and counts each one down as Advance is called, without making sound. A
 * voice counts as playing for as long as it is in the table.
 */
#include "platform/audio/NullAudioDevice.h"

#include "platform/audio/AudioClip.h"

namespace wt {

VoiceId NullAudioDevice::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
    const VoiceId id = next_++;
    voices_[id] = Voice{clip.length(), clip.length(), volume, pitch, loop};
    return id;
}

void NullAudioDevice::SetPitch(VoiceId voice, float pitch) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.pitch = pitch;
}

void NullAudioDevice::SetVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.volume = volume;
}

float NullAudioDevice::Volume(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

void NullAudioDevice::Advance(float seconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        // The time left is measured in clip seconds, so pitch scales how fast it runs out: a 2
        // second clip at pitch 2 ends after 1 second.
        voice.remaining -= seconds * voice.pitch;
        // A long frame can pass the end several times, hence the loop. A clip of length 0 is kept
        // out because adding 0 would never finish.
        if (voice.loop && voice.length > 0.0f)
            while (voice.remaining <= 0.0f) voice.remaining += voice.length;
        it = voice.remaining <= 0.0f ? voices_.erase(it) : std::next(it);
    }
}

}  // namespace wt
