/*
 * Keeps enabled player markers on the enabled list, where the minimap takes the first.
 */
#include "platform/navigation/NavigatorPlayer.h"

#include "platform/engine/EnabledList.h"
#include "platform/engine/Reflection.h"

namespace wt {

WT_REGISTER_COMPONENT(NavigatorPlayer);

void NavigatorPlayer::OnEnable() { Enlist(*this); }
void NavigatorPlayer::OnDisable() { Delist(*this); }

}  // namespace wt
