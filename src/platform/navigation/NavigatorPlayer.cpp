#include "platform/navigation/NavigatorPlayer.h"

#include "platform/engine/Reflection.h"

namespace wt {

WT_REGISTER_COMPONENT(NavigatorPlayer);

}  // namespace wt
