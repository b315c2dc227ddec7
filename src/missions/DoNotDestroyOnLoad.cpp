/*
 * Registers the component; its one action is in the header's Awake.
 */
#include "missions/DoNotDestroyOnLoad.h"

#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_COMPONENT(DoNotDestroyOnLoad);

}  // namespace washtown
