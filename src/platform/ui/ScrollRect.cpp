/*
 * Scrolling is a change to the content's anchored y position. The offset is never stored but read
 * back from the two rectangles whenever it is needed, so content moved or resized elsewhere is
 * picked up. Drag callbacks move the content directly and estimate a speed in `velocity_`. Once
 * `dragging_` is cleared, LateUpdate brings the focused item into view, then spends that speed and
 * clamps.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"

namespace wt {
namespace {
constexpr float kStopSpeed = 1.0f;
}

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
    t.Field("content", &ScrollRect::content)
        .Field("vertical", &ScrollRect::vertical)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Method("SetVertical", &ScrollRect::SetVertical);
}

float ScrollRect::scrollOffset() const {
    if (!content) return 0.0f;
    return GeometryOf(gameObject()).rect.min.y - content->rect().min.y;
}

float ScrollRect::maxScrollOffset() const {
    if (!content) return 0.0f;
    return std::max(0.0f, content->rect().height() - GeometryOf(gameObject()).rect.height());
}

void ScrollRect::SetScrollOffset(float offset) {
    if (!content) return;
    // Offset grows as the content moves up, hence the subtraction: going from offset 30 to 50
    // lowers y by 20.
    content->anchoredPosition.y -= std::clamp(offset, 0.0f, maxScrollOffset()) - scrollOffset();
}

bool ScrollRect::MoveContent(float delta) {
    if (!content) return true;
    // Moving down reduces the offset: at offset 5 a delta of 20 wants -15, is clamped to 0, moves
    // the content by only 5 and returns true.
    const float wanted = scrollOffset() - delta;
    const float clamped = std::clamp(wanted, 0.0f, maxScrollOffset());
    content->anchoredPosition.y -= clamped - scrollOffset();
    return clamped != wanted;
}

void ScrollRect::OnBeginDrag() {
    dragging_ = true;
    velocity_ = 0.0f;
}

void ScrollRect::OnDrag(glm::vec2 screenDelta) {
    if (!vertical) return;
    // The drag arrives in screen pixels; the lower limit avoids dividing by zero when the element
    // is scaled to nothing.
    const float pixelsPerUnit = std::max(GeometryOf(gameObject()).unitsToPixels(), 1e-6f);
    const float delta = screenDelta.y / pixelsPerUnit;
    MoveContent(delta);
    const float dt = Time::unscaledDeltaTime();
    // Smooths the speed over several frames: at 0.02 s each frame takes a fifth of the new
    // reading. The cap at 1 stops frames longer than 0.1 s from overshooting it.
    if (dt > 0.0f) velocity_ += (delta / dt - velocity_) * std::min(1.0f, dt * 10.0f);
}

void ScrollRect::OnEndDrag() { dragging_ = false; }

// Keys and the stick move the focus down a list longer than its viewport: the list follows it.
void ScrollRect::KeepFocusInView() {
    const UiSystem& ui = UiSystem::Of(gameObject().world());
    const Selectable* focus = ui.focus();
    if (!content || !vertical || !ui.focusShown() || !focus) return;
    // Climb from the focused widget towards the root; one that is not inside this content must not
    // scroll the list.
    const Transform* at = &focus->transform();
    while (at && at != &content->transform()) at = at->parent();
    if (!at) return;
    const UiRect item = GeometryOf(focus->gameObject()).rect;
    const UiRect view = GeometryOf(gameObject()).rect;
    if (item.min.y < view.min.y) SetScrollOffset(scrollOffset() - (view.min.y - item.min.y));
    else if (item.max.y > view.max.y) SetScrollOffset(scrollOffset() + (item.max.y - view.max.y));
}

void ScrollRect::LateUpdate() {
    if (dragging_) return;
    KeepFocusInView();
    const float dt = Time::unscaledDeltaTime();
    if (!inertia || !vertical) velocity_ = 0.0f;
    if (velocity_ != 0.0f) {
        // Raising to the power of `dt` makes the slowdown independent of frame rate: at rate
        // 0.135, a speed of 1000 is 135 after one second.
        velocity_ *= std::pow(decelerationRate, dt);
        if (std::abs(velocity_) < kStopSpeed) velocity_ = 0.0f;
    }
    // Runs even at zero speed, so a list whose content or viewport changed size is clamped again.
    // Reaching a bound ends the flick.
    if (MoveContent(velocity_ * dt)) velocity_ = 0.0f;
}

WT_REGISTER_COMPONENT(ScrollRect);

}  // namespace wt
