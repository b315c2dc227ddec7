#pragma once
#include "platform/engine/Color.h"
#include "platform/engine/Engine.h"

namespace wt {

// A marker on the road navigator's minimap; its position is a navigation target.
class MapIcon : public Component {
public:
    static void Reflect(TypeBuilder<MapIcon>& t);

    void ShowOnMap() { visibleOnMap = true; }
    void HideFromMap() { visibleOnMap = false; }
    bool visibleOnMap = false;
    Color color{1.0f, 0.8f, 0.1f, 1.0f};
    float size = 14.0f;  // layout units on the minimap

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace wt
