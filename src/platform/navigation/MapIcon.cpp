/*
 * Keeps enabled map icons on the enabled list that the minimap walks as it draws, and registers
 * their fields and show and hide methods by name.
 */
#include "platform/navigation/MapIcon.h"

#include "platform/engine/EnabledList.h"
#include "platform/engine/Reflection.h"

namespace wt {

WT_REGISTER_COMPONENT(MapIcon);

void MapIcon::OnEnable() { Enlist(*this); }
void MapIcon::OnDisable() { Delist(*this); }

void MapIcon::Reflect(TypeBuilder<MapIcon>& t) {
    t.Field("visibleOnMap", &MapIcon::visibleOnMap)
        .Field("color", &MapIcon::color)
        .Field("size", &MapIcon::size).Method("ShowOnMap", &MapIcon::ShowOnMap).Method("HideFromMap", &MapIcon::HideFromMap);
}

}  // namespace wt
