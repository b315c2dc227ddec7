/*
 * Ties an audio device to a world and moves it on by real time at the end of each frame.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/NullAudioDevice.h"
#include "platform/engine/World.h"

namespace wt {

AudioSystem::AudioSystem(World& world, std::unique_ptr<AudioDevice> device)
    : world_(world), device_(device ? std::move(device) : std::make_unique<NullAudioDevice>()) {}

// Adds a silent system when none is found, so a real device has to be added to the world before
// the first call.
AudioSystem& AudioSystem::Of(World& world) {
    if (AudioSystem* existing = world.GetSystem<AudioSystem>()) return *existing;
    return world.AddSystem(std::make_unique<AudioSystem>(world, nullptr));
}

void AudioSystem::EndFrame() { device_->Advance(world_.time().unscaledDeltaTime); }

}  // namespace wt
