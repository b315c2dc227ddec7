#pragma once
#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Reflection.h"

namespace wt {

class Button;
class World;

// Keyboard and gamepad play of a panel or dialog. The arrow keys, WASD or
// the left stick move the focus to the nearest interactable button in that
// direction below this object; Submit (Return, Space, the south button)
// presses it; Cancel (Escape, Backspace, the east button) presses
// `backButton` when it is interactable, or calls the world's back hook when
// no back button is set. Only the
// top navigator takes keys: the highest `layer`, among equals the one enabled
// last, so a dialog over a panel has them while it is open. The focus starts
// on `firstSelected` (else the first interactable button). The UI rings the
// focused button once keys or the stick are used; a pointer hides the ring.
class ButtonNavigator : public Component {
public:
    static void Reflect(TypeBuilder<ButtonNavigator>& t);

    int layer = 0;
    Ref<Button> firstSelected;
    Ref<Button> backButton;

    // Runs when Cancel reaches a top navigator without a back button. One per
    // world; an empty function removes it.
    static void SetBackHook(std::function<void(ButtonNavigator&)> hook);
    // The navigator that takes keys this frame, or null.
    static ButtonNavigator* Top(World& world);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Button* FocusedOrDefault();
    // The nearest interactable button from `from` in `direction`, or null.
    Button* Nearest(const Button& from, glm::ivec2 direction);
    void Back();

    std::uint64_t enabledStamp_ = 0;
};

}  // namespace wt
