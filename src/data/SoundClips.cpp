#include "data/SoundClips.h"

#include "platform/assets/RecordTypes.h"

namespace washtown {

WT_REGISTER_RECORD(SoundClips);

}  // namespace washtown
