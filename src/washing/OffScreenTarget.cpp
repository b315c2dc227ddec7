#include "washing/OffScreenTarget.h"

namespace washtown {

WT_REGISTER_COMPONENT(OffScreenTarget);

}  // namespace washtown
