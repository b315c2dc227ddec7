#pragma once
#include <glm/glm.hpp>

namespace wt {

// Widgets that react to presses and taps. The UI sends these to the nearest
// enabled handler at or above the top-most graphic under the pointer.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    // Released over the same handler it was pressed on, without dragging.
    virtual void OnPointerClick() {}
};

// Widgets that follow a dragging pointer (scroll lists). Once a press moves
// past the drag threshold the press handler is released without a click.
class PointerDragHandler {
public:
    virtual ~PointerDragHandler() = default;
    virtual bool acceptsDrag() const { return true; }
    virtual void OnBeginDrag() {}
    virtual void OnDrag(glm::vec2 screenDelta) = 0;
    virtual void OnEndDrag() {}
};

}  // namespace wt
