/*
 * Connects the voice mixer to an SDL output device. Two threads meet here: the frame loop calls
 * Play, Stop and the setters, while SDL's audio thread calls Fill to have the next block mixed.
 * Both use mixer_, so the frame loop's calls take SDL's device lock first. Open and the destructor
 * keep SDL's audio subsystem and the device in step.
 */
#include "platform/audio/MixerAudioDevice.h"

#include <SDL.h>

#include "platform/engine/Log.h"

namespace wt {
namespace {
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;

// Holds the device's lock for one change, so its thread never mixes half of it.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};
}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("No sound device, playing silently: ") + SDL_GetError());
        return nullptr;
    }
    // Created before the SDL device because the callback needs its address; it lives on the heap,
    // so that address stays the same when the pointer is returned.
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice(kFrequency));
    SDL_AudioSpec wanted{};
    wanted.freq = kFrequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kChannels;
    wanted.samples = 1024;
    wanted.callback = &MixerAudioDevice::Fill;
    wanted.userdata = device.get();
    // No changes allowed: SDL converts our format to the hardware's itself.
    device->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device->device_ == 0) {
        Log::Info(std::string("No sound device, playing silently: ") + SDL_GetError());
        // Balances the successful init above. device_ is still 0, so the destructor returns early
        // and does not quit a second time.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL opens a device paused, so Fill is first called after this line, when the object is
    // complete.
    SDL_PauseAudioDevice(device->device_, 0);
    return device;
}

MixerAudioDevice::~MixerAudioDevice() {
    if (device_ == 0) return;
    // Closing ends the callbacks, and it happens before mixer_ is destroyed with the other
    // members, so Fill cannot run on a dead mixer.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// SDL gives the length in bytes and the mixer wants frames: 4096 bytes are 1024 frames of two
// 16-bit samples. No lock is taken here because SDL already holds it around the callback.
void MixerAudioDevice::Fill(void* self, std::uint8_t* stream, int length) {
    static_cast<MixerAudioDevice*>(self)->mixer_.Mix(reinterpret_cast<std::int16_t*>(stream),
                                                     length / static_cast<int>(kChannels * sizeof(std::int16_t)));
}

VoiceId MixerAudioDevice::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
    DeviceLock lock(device_);
    return mixer_.Play(clip, volume, pitch, loop);
}

// Once this returns, the audio thread no longer reads the voice's clip, so the caller may release
// it.
void MixerAudioDevice::Stop(VoiceId voice) {
    DeviceLock lock(device_);
    mixer_.Stop(voice);
}

void MixerAudioDevice::SetVolume(VoiceId voice, float volume) {
    DeviceLock lock(device_);
    mixer_.SetVolume(voice, volume);
}

void MixerAudioDevice::SetPitch(VoiceId voice, float pitch) {
    DeviceLock lock(device_);
    mixer_.SetPitch(voice, pitch);
}

// Reading needs the lock too, since Mix removes ended voices from the list on the audio thread.
bool MixerAudioDevice::IsPlaying(VoiceId voice) const {
    DeviceLock lock(device_);
    return mixer_.IsPlaying(voice);
}

}  // namespace wt
