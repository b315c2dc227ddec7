#pragma once
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace washtown::testing {

// A silent mono clip of the given length at 1 kHz.
inline std::shared_ptr<wt::AudioClip> SilentClip(std::string name, float seconds) {
    auto clip = std::make_shared<wt::AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = 1000;
    clip->samples.assign(static_cast<std::size_t>(seconds * 1000.0f), 0);
    return clip;
}

}  // namespace washtown::testing
