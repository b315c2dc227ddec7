#include "data/Configurations.h"

#include "platform/assets/RecordTypes.h"

namespace washtown {

WT_REGISTER_RECORD(Configurations);

}  // namespace washtown
