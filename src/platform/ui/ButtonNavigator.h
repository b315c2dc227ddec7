#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Reflection.h"

namespace wt {

class Button;
class GameObject;

// Keyboard and gamepad play of a panel of buttons: the arrow keys, WASD or
// the left stick move a focus between the buttons below this object
// (hierarchy order, `columns` to a row) and Submit (Return, Space, the south
// button) presses the focused one. `focusFrame` is moved onto the focused
// button to show it. While any object of `yieldTo` is active (a dialog over
// the panel) the panel takes no keys. Mouse and touch press the buttons themselves.
class ButtonNavigator : public Component {
public:
    static void Reflect(TypeBuilder<ButtonNavigator>& t);

    int columns = 1;
    Ref<GameObject> focusFrame;
    std::vector<Ref<GameObject>> yieldTo;

    int focusedIndex() const { return focused_; }

protected:
    void Update() override;

private:
    glm::ivec2 StepThisFrame();

    int focused_ = 0;
    glm::ivec2 held_{0};  // the stick's direction last frame: one step per push
};

}  // namespace wt
