#include "platform/ui/RectMask.h"

namespace wt {
WT_REGISTER_COMPONENT(RectMask);
}  // namespace wt
