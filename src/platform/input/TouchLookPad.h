#pragma once
#include "platform/engine/Engine.h"

namespace wt {

// The look pad of the touch controls, as placed in a scene: while enabled,
// touches right of the joystick's area turn the view. Control modes change
// the sensitivity later through Input::SetTouchSensitivity.
class TouchLookPad : public Component {
public:
    static void Reflect(TypeBuilder<TouchLookPad>& t);

    float touchSensitivity = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace wt
