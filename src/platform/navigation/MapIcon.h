#pragma once
#include "platform/engine/Engine.h"

namespace wt {

// A marker on the road navigator's minimap; its position is a navigation target.
class MapIcon : public Component {
public:
    static void Reflect(TypeBuilder<MapIcon>& t);

    void ShowOnMap() { visibleOnMap = true; }
    void HideFromMap() { visibleOnMap = false; }
    bool visibleOnMap = false;
};

}  // namespace wt
