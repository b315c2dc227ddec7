#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"

namespace wt {

// Draws the floating touch joystick: the base sits where the thumb came
// down and the knob follows the stick, so a player sees what a touch on the
// left of the screen does. With no thumb down both wait at `restPosition`
// (normalised screen, origin bottom left) as a hint of where to touch.
// Place it beside the TouchJoystick; `base` and `knob` are laid out in the
// canvas, anchored at a point.
class TouchJoystickView : public Component {
public:
    static void Reflect(TypeBuilder<TouchJoystickView>& t);

    Ref<RectTransform> base;
    Ref<RectTransform> knob;
    glm::vec2 restPosition{0.14f, 0.26f};

protected:
    void Update() override;
};

}  // namespace wt
