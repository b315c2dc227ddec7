#pragma once
#include <functional>
#include <map>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/PointerEvent.h"

namespace wt {

class Graphic;

// Turns raw pointer events into widget calls, one state per pointer (mouse
// or finger): press and release on the handler under the press, a click
// when released over that same handler, hover for the mouse, and a drag
// once the pointer moves `kDragThreshold` pixels, which cancels the click.
class PointerDispatcher {
public:
    static constexpr float kDragThreshold = 10.0f;
    // The top-most graphic that takes hits at a screen point, or null.
    using Raycaster = std::function<Graphic*(glm::vec2)>;

    void Dispatch(const PointerEvent& event, const Raycaster& raycast);

private:
    struct PointerState {
        Ref<Component> pressed;
        Ref<Component> drag;
        Ref<Component> hovered;
        glm::vec2 pressPosition{0.0f};
        glm::vec2 lastPosition{0.0f};
        bool down = false;
        bool dragging = false;
    };

    void Down(PointerState& state, const PointerEvent& event, Component* clickTarget, Component* dragTarget);
    void Move(PointerState& state, const PointerEvent& event);
    void Up(PointerState& state, Component* releasedOver);
    static void Hover(PointerState& state, Component* target);

    std::map<int, PointerState> pointers_;
};

}  // namespace wt
