#pragma once
#include "platform/engine/Engine.h"

namespace washtown {

// While it lives, every button press of the scene first plays the settings'
// click sound through the sound manager, when there is one; toggles reach
// the same sound through PlayClick.
class ButtonClickSound : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<ButtonClickSound>& t);

    void PlayClick();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace washtown
