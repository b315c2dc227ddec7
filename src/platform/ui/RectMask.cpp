/*
 * Registers the mask, a marker component with no reflected fields.
 */
#include "platform/ui/RectMask.h"

#include "platform/engine/Reflection.h"

namespace wt {
WT_REGISTER_COMPONENT(RectMask);
}  // namespace wt
