#include "data/GamePlayVariables.h"

#include "platform/assets/RecordTypes.h"

namespace washtown {

WT_REGISTER_RECORD(GamePlayVariables);

}  // namespace washtown
