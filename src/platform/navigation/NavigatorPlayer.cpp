#include "platform/navigation/NavigatorPlayer.h"

namespace wt {

WT_REGISTER_COMPONENT(NavigatorPlayer);

}  // namespace wt
