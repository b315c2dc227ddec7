#pragma once
#include <memory>

#include "platform/audio/AudioDevice.h"
#include "platform/engine/FrameSystem.h"

namespace wt {

class World;

// The world's sound output. Without a real device it uses the null device.
class AudioSystem : public FrameSystem {
public:
    AudioSystem(World& world, std::unique_ptr<AudioDevice> device);

    // This world's audio, added with a null device when the world has none yet.
    static AudioSystem& Of(World& world);

    void EndFrame() override;
    AudioDevice& device() { return *device_; }

private:
    World& world_;
    std::unique_ptr<AudioDevice> device_;
};

}  // namespace wt
