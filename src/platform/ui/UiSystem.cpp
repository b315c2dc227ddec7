/*
 * Drawing, hit testing and geometry lookup all go through one recursive walk of the canvases, so
 * they agree on placement, clipping and order. The walk visits objects back to front: drawing uses
 * that order and Raycast reverses it. Layout sizes and places the groups first, since the walk
 * only reads the resulting rectangles. Pointer events wait in `pending_` until BeginFrame hands
 * them out, and the focus ring is added after everything else.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/engine/EnabledList.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace wt {
namespace {

int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* parent = transform.parent(); parent; parent = parent->parent()) ++depth;
    return depth;
}

}  // namespace

// Created on first request, one for each world.
UiSystem& UiSystem::Of(World& world) {
    if (UiSystem* existing = world.GetSystem<UiSystem>()) return *existing;
    return world.AddSystem(std::make_unique<UiSystem>(world));
}

UiRect UiSystem::safeArea() const {
    const UiRect screen{glm::vec2(0.0f), glm::vec2(screenSize_)};
    return safeArea_ ? safeArea_->Intersect(screen) : screen;
}

std::vector<Canvas*> UiSystem::RootCanvases() const {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : EnabledList<Canvas>::Of(world_).live())
        if (canvas->isRootCanvas()) canvases.push_back(canvas);
    // A higher `sortingOrder` comes later and so lies on top; the stable sort keeps canvases of
    // equal order from swapping places between frames.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

template <class Visit>
void UiSystem::Walk(Visit&& visit) {
    const UiRect screen{glm::vec2(0.0f), glm::vec2(screenSize_)};
    for (Canvas* canvas : RootCanvases()) WalkObject(canvas->gameObject(), canvas->RootGeometry(), screen, visit);
}

// Visits the parent before its children, and children in sibling order, which is what puts later
// siblings and deeper objects on top.
template <class Visit>
void UiSystem::WalkObject(GameObject& object, const UiGeometry& parent, const UiRect& clip, Visit& visit) {
    const auto* canvas = object.GetComponent<Canvas>();
    const auto* rect = object.GetComponent<RectTransform>();
    // A root canvas receives its final geometry from Walk, so it must not be placed again. An
    // object without a RectTransform passes its parent's geometry through.
    const UiGeometry geometry = canvas && canvas->isRootCanvas() ? parent : rect ? rect->Place(parent) : parent;
    UiRect inner = clip;
    // The mask clips its own object's graphics as well as its descendants. It works with upright
    // screen bounds, so a rotated mask clips to the box around it. Nested masks can only narrow
    // the region.
    if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->isActiveAndEnabled())
        inner = clip.Intersect(geometry.ScreenBounds());
    visit(object, geometry, inner);
    // Skipping an inactive child drops its whole subtree.
    for (const Transform* child : object.transform().children())
        if (child->gameObject().activeSelf() && !child->gameObject().destroyed())
            WalkObject(child->gameObject(), geometry, inner, visit);
}

// Sizes are settled from the inside out, then positions from the outside in.
void UiSystem::Layout() {
    // Shallower first, so every group comes before the groups inside it.
    std::vector<std::pair<int, LayoutGroup*>> groups;
    for (LayoutGroup* group : EnabledList<LayoutGroup>::Of(world_).live())
        groups.emplace_back(Depth(group->transform()), group);
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // A group's fitted size can depend on the groups inside it, so the deepest go first. Arranging
    // then runs the other way, so each inner group works within the box its outer group gave it.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) it->second->FitContent();
    for (const auto& [depth, group] : groups) group->Arrange();
}

// Returns hits front to back. It uses the rectangles as they stand, so the caller lays out first
// if groups may have changed.
std::vector<Graphic*> UiSystem::Raycast(glm::vec2 screenPoint) {
    std::vector<Graphic*> hits;
    Walk([&](GameObject& object, const UiGeometry& geometry, const UiRect& clip) {
        // A point outside the clip misses this object's graphics even where their own rectangles
        // contain it.
        if (!clip.Contains(screenPoint)) return;
        for (Graphic* graphic : object.GetComponents<Graphic>())
            if (graphic->raycastTarget && graphic->isActiveAndEnabled() && geometry.ContainsScreenPoint(screenPoint))
                hits.push_back(graphic);
    });
    std::reverse(hits.begin(), hits.end());
    return hits;
}

// Empty when the walk does not reach the target, for example under an inactive parent or outside a
// root canvas. Each call walks the whole tree.
std::optional<UiGeometry> UiSystem::GeometryOf(const GameObject& target) {
    std::optional<UiGeometry> found;
    Walk([&](GameObject& object, const UiGeometry& geometry, const UiRect&) {
        if (&object == &target) found = geometry;
    });
    return found;
}

Selectable* UiSystem::focus() const { return focus_.get(); }
void UiSystem::SetFocus(Selectable* selectable) { focus_ = Ref<Selectable>(selectable); }

namespace {
// A ring just outside the focused widget, over everything.
void AppendFocusRing(UiDrawList& list, const UiGeometry& geometry, const UiRect& screen) {
    constexpr float kOutset = 10.0f;
    constexpr float kThickness = 7.0f;
    const Color ringColor{1.0f, 0.84f, 0.2f, 1.0f};
    // A widget spanning 0 to 100 gets an outer edge from -10 to 110; with 7 units of thickness, a
    // gap of 3 is left around it.
    const UiRect outer{geometry.rect.min - kOutset, geometry.rect.max + kOutset};
    const UiRect inner{outer.min + kThickness, outer.max - kThickness};
    // Top and bottom run the full width and the sides fit between them, so no corner is drawn
    // twice.
    const UiRect sides[] = {{outer.min, {outer.max.x, inner.min.y}},
                            {{outer.min.x, inner.max.y}, outer.max},
                            {{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}},
                            {{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}};
    for (const UiRect& side : sides) list.quads.push_back(MakeQuad(geometry, side, UiRect{{0, 0}, {1, 1}}, ringColor, nullptr, screen));
}
}  // namespace

UiDrawList UiSystem::BuildDrawList() {
    Layout();
    UiDrawList list;
    list.screenSize = screenSize_;
    const GameObject* focused = focusShown_ && focus_ && focus_->IsInteractable() ? &focus_->gameObject() : nullptr;
    std::optional<UiGeometry> focusGeometry;
    Walk([&](GameObject& object, const UiGeometry& geometry, const UiRect& clip) {
        // Taken before the clip test, so the ring does not depend on the widget's mask; it is cut
        // only at the screen edge.
        if (&object == focused) focusGeometry = geometry;
        // Nothing of this object can show, so its graphics add no quads.
        if (clip.empty()) return;
        for (const Graphic* graphic : object.GetComponents<Graphic>())
            if (graphic->isActiveAndEnabled()) graphic->Populate(list, geometry, clip);
    });
    if (focusGeometry) AppendFocusRing(list, *focusGeometry, UiRect{glm::vec2(0.0f), glm::vec2(screenSize_)});
    return list;
}

// Call once the frame's pointer events are queued. Without any, neither the layout nor the focus
// display is touched.
void UiSystem::BeginFrame() {
    if (pending_.empty()) return;
    // Pointer use hides the ring but keeps the focused widget.
    focusShown_ = false;
    Layout();
    // The queue is emptied before dispatch, so an event queued by a handler waits for the next
    // call and cannot disturb this loop.
    const std::vector<PointerEvent> events = std::exchange(pending_, {});
    for (const PointerEvent& event : events)
        dispatcher_.Dispatch(event, [this](glm::vec2 point) {
            const auto hits = Raycast(point);
            return hits.empty() ? nullptr : hits.front();
        });
}

}  // namespace wt
