#include "platform/audio/MixerAudioDevice.h"

#include <algorithm>
#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Log.h"

namespace wt {
namespace {
constexpr int kChannels = 32;
constexpr int kMixerVolume = 128;  // SDL_mixer's full volume

int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * kMixerVolume + 0.5f); }
}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Info(std::string("No sound device, playing silently: ") + SDL_GetError());
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice(frequency, format, channels));
}

MixerAudioDevice::MixerAudioDevice(int frequency, unsigned short format, int channels)
    : frequency_(frequency), format_(format), channels_(channels), channelVoice_(kChannels, 0) {}

MixerAudioDevice::~MixerAudioDevice() {
    Mix_HaltChannel(-1);
    for (auto& entry : chunks_) Mix_FreeChunk(entry.second.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::ChunkFor(const AudioClip& clip) {
    auto found = chunks_.find(&clip);
    if (found != chunks_.end()) return found->second.chunk;
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, static_cast<Uint8>(clip.channels), clip.sampleRate, format_,
                          static_cast<Uint8>(channels_), frequency_) < 0) {
        Log::Error("Cannot convert audio clip " + clip.name + ": " + SDL_GetError());
        return nullptr;
    }
    const std::size_t length = clip.samples.size() * sizeof(std::int16_t);
    Converted converted;
    converted.bytes.resize(length * static_cast<std::size_t>(std::max(1, convert.len_mult)));
    std::memcpy(converted.bytes.data(), clip.samples.data(), length);
    convert.buf = converted.bytes.data();
    convert.len = static_cast<int>(length);
    std::size_t convertedLength = length;
    if (convert.needed) {
        SDL_ConvertAudio(&convert);
        convertedLength = static_cast<std::size_t>(convert.len_cvt);
    }
    converted.chunk = Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(convertedLength));
    Mix_Chunk* chunk = converted.chunk;
    chunks_.emplace(&clip, std::move(converted));
    return chunk;
}

VoiceId MixerAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;  // every channel busy: the sound is dropped
    Mix_Volume(channel, MixerVolume(volume));
    const VoiceId voice = next_++;
    channelVoice_[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

int MixerAudioDevice::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    if (it == channelVoice_.end()) return -1;
    const int channel = static_cast<int>(it - channelVoice_.begin());
    return Mix_Playing(channel) ? channel : -1;
}

void MixerAudioDevice::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudioDevice::SetVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool MixerAudioDevice::IsPlaying(VoiceId voice) const { return ChannelOf(voice) >= 0; }

}  // namespace wt
