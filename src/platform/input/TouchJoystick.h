#pragma once
#include "platform/engine/Engine.h"

namespace wt {

// The on-screen joystick of the touch controls, as placed in a scene: while
// enabled it takes touches that start in the left `area` of the screen.
class TouchJoystick : public Component {
public:
    static void Reflect(TypeBuilder<TouchJoystick>& t);

    float radius = 0.08f;  // screen fraction from the centre for full deflection
    float area = 0.4f;     // screen width fraction, from the left

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace wt
