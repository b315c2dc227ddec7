#pragma once
#include "platform/engine/Engine.h"

namespace wt {

// The road navigator's player marker: routes start here and the minimap
// centres and turns with it. The game puts it on the object that follows
// whichever body the player uses.
class NavigatorPlayer : public Component {
public:
    static void Reflect(TypeBuilder<NavigatorPlayer>&) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace wt
