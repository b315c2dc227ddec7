/*
 * Routes each pointer event to the widgets under it. Dispatch raycasts to a graphic, climbs from
 * there to the nearest handler and passes it to the step for the phase. Press, drag and hover
 * targets are kept per pointer as Refs between events, because widget calls can destroy objects. A
 * press ends either as a click or as a drag, never both.
 */
#include "platform/ui/PointerDispatcher.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace wt {
namespace {

// Climbs from the hit graphic through its parents and returns the first active, enabled component
// of the wanted kind. Click and drag targets are searched separately, so a button inside a scroll
// list can take the press while the list takes the drag.
template <class Handler>
Component* FindHandler(Graphic* hit) {
    if (!hit) return nullptr;
    for (const Transform* t = &hit->transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().components()) {
            if (!component->isActiveAndEnabled()) continue;
            auto* handler = dynamic_cast<Handler*>(component.get());
            if (!handler) continue;
            // A handler that declines drags is passed over, which lets one further up take them.
            if constexpr (std::is_same_v<Handler, PointerDragHandler>)
                if (!handler->acceptsDrag()) continue;
            return component.get();
        }
    return nullptr;
}

template <class Handler>
Handler* As(const Ref<Component>& ref) {
    return dynamic_cast<Handler*>(ref.get());
}

}  // namespace

void PointerDispatcher::Dispatch(const PointerEvent& event, const Raycaster& raycast) {
    PointerState& state = pointers_[event.pointerId];
    const bool mouse = event.pointerId == PointerEvent::kMousePointer;
    switch (event.phase) {
        case PointerPhase::Down: {
            Graphic* hit = raycast(event.position);
            Component* clickTarget = FindHandler<PointerClickHandler>(hit);
            // A finger has no hover before it lands, so the press itself sends the enter, ahead of
            // OnPointerDown.
            Hover(state, clickTarget);
            Down(state, event, clickTarget, FindHandler<PointerDragHandler>(hit));
            break;
        }
        case PointerPhase::Move:
            // Hover stays frozen during a drag, so widgets sliding past under the mouse get no
            // enter or exit.
            if (mouse && !state.dragging) Hover(state, FindHandler<PointerClickHandler>(raycast(event.position)));
            Move(state, event);
            break;
        case PointerPhase::Up:
            // The raycast runs before any release call, so the click is judged by what lay under
            // the pointer at that moment.
            Up(state, FindHandler<PointerClickHandler>(raycast(event.position)));
            if (!mouse) {
                // The exit has to be sent while the state still exists. The mouse keeps its state,
                // as it goes on hovering after a release.
                Hover(state, nullptr);
                pointers_.erase(event.pointerId);
            }
            break;
    }
}

void PointerDispatcher::Down(PointerState& state, const PointerEvent& event, Component* clickTarget, Component* dragTarget) {
    state.pressed = clickTarget;
    state.drag = dragTarget;
    state.pressPosition = state.lastPosition = event.position;
    state.down = true;
    state.dragging = false;
    if (auto* handler = As<PointerClickHandler>(state.pressed)) handler->OnPointerDown();
}

void PointerDispatcher::Move(PointerState& state, const PointerEvent& event) {
    if (!state.down) return;
    if (!state.dragging) {
        auto* drag = As<PointerDragHandler>(state.drag);
        // Returning here leaves lastPosition at the press. After a press at x 100, a move to 106
        // does nothing and one to 112 begins the drag with a first delta of 12.
        if (!drag || glm::distance(event.position, state.pressPosition) < kDragThreshold) return;
        state.dragging = true;
        if (auto* pressed = As<PointerClickHandler>(state.pressed)) pressed->OnPointerUp();
        // Forgetting the pressed handler is what rules out a click when the drag ends.
        state.pressed = nullptr;
        drag->OnBeginDrag();
    }
    if (auto* drag = As<PointerDragHandler>(state.drag)) drag->OnDrag(event.position - state.lastPosition);
    state.lastPosition = event.position;
}

void PointerDispatcher::Up(PointerState& state, Component* releasedOver) {
    if (!state.down) return;
    if (state.dragging) {
        if (auto* drag = As<PointerDragHandler>(state.drag)) drag->OnEndDrag();
    } else if (auto* pressed = As<PointerClickHandler>(state.pressed)) {
        pressed->OnPointerUp();
        // The release itself may have destroyed the handler.
        if (releasedOver && state.pressed.get() == releasedOver) pressed->OnPointerClick();
    }
    state.pressed = nullptr;
    state.drag = nullptr;
    state.down = state.dragging = false;
}

// Exit goes to the old target before enter goes to the new one; an unchanged target gets neither.
void PointerDispatcher::Hover(PointerState& state, Component* target) {
    if (state.hovered.get() == target) return;
    if (auto* old = As<PointerClickHandler>(state.hovered)) old->OnPointerExit();
    state.hovered = target;
    if (auto* now = As<PointerClickHandler>(state.hovered)) now->OnPointerEnter();
}

}  // namespace wt
