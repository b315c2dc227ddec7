#include "data/Selections.h"

#include "platform/assets/RecordTypes.h"

namespace washtown {

WT_REGISTER_RECORD(Selections);

}  // namespace washtown
