#pragma once
#include "platform/engine/Engine.h"

namespace washtown {

// The splash of the first scene: on its first frame it hands over to the menu
// through the loading screen.
class SplashUI : public wt::Component {
protected:
    void Start() override;
};

}  // namespace washtown
