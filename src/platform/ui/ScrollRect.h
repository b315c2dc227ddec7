#pragma once
#include "platform/engine/Ref.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace wt {

// A vertical scroll list: dragging moves `content` up and down inside this
// object's rectangle (the viewport), always clamped so the content's top
// never leaves the viewport's top and, when the content is taller, its
// bottom never rises above the viewport's bottom. With `inertia` a flick
// keeps going and slows by `decelerationRate` per second. A focused item
// that keys or the stick moved to is scrolled into view. Runs on unscaled
// time, so lists scroll while the game is paused.
class ScrollRect : public Component, public PointerDragHandler {
public:
    static void Reflect(TypeBuilder<ScrollRect>& t);

    Ref<RectTransform> content;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;

    // How far the content is scrolled down, layout units (0 at the top).
    float scrollOffset() const;
    float maxScrollOffset() const;
    void SetScrollOffset(float offset);
    float velocity() const { return velocity_; }

    bool acceptsDrag() const override { return vertical && isActiveAndEnabled(); }
    void OnBeginDrag() override;
    void OnDrag(glm::vec2 screenDelta) override;
    void OnEndDrag() override;

    void SetVertical(bool value) { vertical = value; }

protected:
    void LateUpdate() override;

private:
    void KeepFocusInView();
    // Moves the content by `delta` layout units downwards, then clamps; returns whether it hit a bound.
    bool MoveContent(float delta);
    bool dragging_ = false;
    float velocity_ = 0.0f;  // layout units a second, positive downwards
};

}  // namespace wt
