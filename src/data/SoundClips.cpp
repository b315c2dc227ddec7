/*
 * Registers the shared audio clips as a record, so that the settings asset can refer to them as a
 * section of its own.
 */
#include "data/SoundClips.h"

#include "platform/assets/AssetCodec.h"
#include "platform/assets/RecordTypes.h"
#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_RECORD(SoundClips);

void SoundClips::Reflect(wt::RecordBuilder<SoundClips>& r) {
    r.Field("menuMusic", &SoundClips::menuMusic)
        .Field("gamePlayMusic", &SoundClips::gamePlayMusic)
        .Field("buttonClick", &SoundClips::buttonClick)
        .Field("coinCountMusic", &SoundClips::coinCountMusic);

}

}  // namespace washtown
