#include "missions/DoNotDestroyOnLoad.h"

namespace washtown {

WT_REGISTER_COMPONENT(DoNotDestroyOnLoad);

}  // namespace washtown
