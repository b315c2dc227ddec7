/*
 * Mixes the playing voices into blocks of 16-bit stereo. Play adds a voice that points at its
 * clip, and Mix has Accumulate add each voice to a float buffer before converting the total.
 * Voices leave the list when stopped or when they run out during a mix. There is no locking here,
 * so a caller using more than one thread must provide it.
 */
#include "platform/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace wt {
namespace {
constexpr std::size_t kMaxVoices = 32;
constexpr float kFullScale = 32767.0f;
}  // namespace

VoiceId VoiceMixer::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
    // Returns 0, which is never a voice, when the mixer is full or the clip has nothing to play.
    if (voices_.size() >= kMaxVoices || clip.samples.empty() || clip.channels < 1) return 0;
    const VoiceId id = next_++;
    voices_.push_back({id, &clip, 0.0, volume, pitch, loop, false});
    return id;
}

// The pointer is into the vector, so it holds only until a voice is added or removed.
VoiceMixer::Voice* VoiceMixer::Find(VoiceId voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
    return it == voices_.end() ? nullptr : &*it;
}

void VoiceMixer::Stop(VoiceId voice) {
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

void VoiceMixer::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = volume;
}

void VoiceMixer::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = Find(voice)) v->pitch = pitch;
}

bool VoiceMixer::IsPlaying(VoiceId voice) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
}

// Adds one voice to the sum and moves its position on; false means it reached its end and should
// be removed.
bool VoiceMixer::Accumulate(Voice& voice, int frames) {
    const AudioClip& clip = *voice.clip;
    const std::size_t channels = static_cast<std::size_t>(clip.channels);
    const std::size_t length = clip.samples.size() / channels;
    // Clip frames to move per output frame. A 22050 Hz clip at pitch 1 on a 44100 Hz output steps
    // by 0.5, and at pitch 2 by 1.
    const double step = static_cast<double>(voice.pitch) * clip.sampleRate / outputRate_;
    const float gain = std::clamp(voice.volume, 0.0f, 1.0f) / kFullScale;
    // A mono clip sounds in both ears; a stereo one keeps its sides.
    const std::size_t right = channels > 1 ? 1 : 0;
    auto sample = [&](std::size_t frame, std::size_t channel) {
        // Blending reads one frame ahead, which can fall just past the end. A loop takes its first
        // frame there so the seam is smooth; other clips fade towards silence.
        if (frame >= length) {
            if (!voice.loop) return 0.0f;
            frame -= length;
        }
        return static_cast<float>(clip.samples[frame * channels + channel]);
    };
    for (int i = 0; i < frames; ++i) {
        const auto frame = static_cast<std::size_t>(voice.position);
        // The fraction between two frames sets the blend: at position 2.25, with samples 100 and
        // 200, the result is 125.
        const float t = static_cast<float>(voice.position - static_cast<double>(frame));
        for (std::size_t side = 0; side < 2; ++side) {
            const std::size_t channel = side == 0 ? 0 : right;
            const float a = sample(frame, channel), b = sample(frame + 1, channel);
            sum_[2 * static_cast<std::size_t>(i) + side] += (a + (b - a) * t) * gain;
        }
        voice.position += step;
        if (voice.position >= static_cast<double>(length)) {
            if (!voice.loop) return false;
            // Keeps the overshoot instead of restarting at 0, so the loop does not drift: in a
            // clip of 100 frames, 100.5 becomes 0.5.
            voice.position = std::fmod(voice.position, static_cast<double>(length));
        }
    }
    return true;
}

void VoiceMixer::Mix(std::int16_t* out, int frames) {
    if (frames <= 0) return;
    sum_.assign(2 * static_cast<std::size_t>(frames), 0.0f);
    // Ended voices are only marked here and erased afterwards, as erasing would upset the loop
    // over the same vector.
    for (Voice& voice : voices_) voice.ended = !Accumulate(voice, frames);
    std::erase_if(voices_, [](const Voice& voice) { return voice.ended; });
    // Clamping waits until all voices are added, so opposite peaks can cancel first. A total of
    // 1.5 becomes 32767 instead of wrapping to a negative sample.
    std::transform(sum_.begin(), sum_.end(), out, [](float value) {
        return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * kFullScale));
    });
}

}  // namespace wt
