#pragma once
#include <memory>

#include "platform/assets/AssetCodec.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Engine.h"

namespace washtown {

// The shared audio clips: menu and gameplay music, the button click and the coin tick.
struct SoundClips {
    std::shared_ptr<wt::AudioClip> menuMusic;
    std::shared_ptr<wt::AudioClip> gamePlayMusic;
    std::shared_ptr<wt::AudioClip> buttonClick;
    std::shared_ptr<wt::AudioClip> coinCountMusic;

    static void Reflect(wt::RecordBuilder<SoundClips>& r) {
        r.Field("menuMusic", &SoundClips::menuMusic)
            .Field("gamePlayMusic", &SoundClips::gamePlayMusic)
            .Field("buttonClick", &SoundClips::buttonClick)
            .Field("coinCountMusic", &SoundClips::coinCountMusic);
    }
};

}  // namespace washtown
