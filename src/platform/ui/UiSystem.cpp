#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/engine/EnabledList.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace wt {

UiSystem& UiSystem::Of(World& world) {
    if (UiSystem* existing = world.GetSystem<UiSystem>()) return *existing;
    return world.AddSystem(std::make_unique<UiSystem>(world));
}

UiRect UiSystem::safeArea() const {
    const UiRect screen{glm::vec2(0.0f), glm::vec2(screenSize_)};
    return safeArea_ ? safeArea_->Intersect(screen) : screen;
}

namespace {

// Where an object comes in scene order: its scene's place among the loaded
// ones, its root's place among the roots, then its place among its siblings
// at each level down.
std::vector<std::uint64_t> SceneOrder(const World& world, const GameObject& object) {
    std::vector<std::uint64_t> place;
    const Transform* at = &object.transform();
    for (; at->parent(); at = at->parent()) {
        const std::vector<Transform*>& siblings = at->parent()->children();
        place.push_back(static_cast<std::uint64_t>(std::find(siblings.begin(), siblings.end(), at) - siblings.begin()));
    }
    place.push_back(at->gameObject().creationOrder());
    const auto& scenes = world.scenes();
    const auto scene = std::find_if(scenes.begin(), scenes.end(), [&](const Scene& s) { return s.handle == object.scene(); });
    place.push_back(static_cast<std::uint64_t>(scene - scenes.begin()));
    std::reverse(place.begin(), place.end());
    return place;
}

}  // namespace

std::vector<Canvas*> UiSystem::RootCanvases() const {
    struct Placed {
        Canvas* canvas;
        std::vector<std::uint64_t> place;
    };
    std::vector<Placed> placed;
    for (Canvas* canvas : EnabledList<Canvas>::Of(world_))
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) placed.push_back({canvas, SceneOrder(world_, canvas->gameObject())});
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.place < b.place;
    });
    std::vector<Canvas*> canvases;
    for (const Placed& p : placed) canvases.push_back(p.canvas);
    return canvases;
}

template <class Visit>
void UiSystem::Walk(Visit&& visit) {
    const UiRect screen{glm::vec2(0.0f), glm::vec2(screenSize_)};
    for (Canvas* canvas : RootCanvases()) WalkObject(canvas->gameObject(), canvas->RootGeometry(), screen, visit);
}

template <class Visit>
void UiSystem::WalkObject(GameObject& object, const UiGeometry& parent, const UiRect& clip, Visit& visit) {
    const auto* canvas = object.GetComponent<Canvas>();
    const auto* rect = object.GetComponent<RectTransform>();
    const UiGeometry geometry = canvas && canvas->isRootCanvas() ? parent : rect ? rect->Place(parent) : parent;
    UiRect inner = clip;
    if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->isActiveAndEnabled())
        inner = clip.Intersect(geometry.ScreenBounds());
    visit(object, geometry, inner);
    for (const Transform* child : object.transform().children())
        if (child->gameObject().activeSelf() && !child->gameObject().destroyed())
            WalkObject(child->gameObject(), geometry, inner, visit);
}

void UiSystem::Layout() {
    std::vector<LayoutGroup*> groups;
    Walk([&](GameObject& object, const UiGeometry&, const UiRect&) {
        for (LayoutGroup* group : object.GetComponents<LayoutGroup>())
            if (group->isActiveAndEnabled()) groups.push_back(group);
    });
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) (*it)->FitContent();
    for (LayoutGroup* group : groups) group->Arrange();
}

std::vector<Graphic*> UiSystem::Raycast(glm::vec2 screenPoint) {
    std::vector<Graphic*> hits;
    Walk([&](GameObject& object, const UiGeometry& geometry, const UiRect& clip) {
        if (!clip.Contains(screenPoint)) return;
        for (Graphic* graphic : object.GetComponents<Graphic>())
            if (graphic->raycastTarget && graphic->isActiveAndEnabled() && geometry.ContainsScreenPoint(screenPoint))
                hits.push_back(graphic);
    });
    std::reverse(hits.begin(), hits.end());
    return hits;
}

UiDrawList UiSystem::BuildDrawList() {
    Layout();
    UiDrawList list;
    list.screenSize = screenSize_;
    Walk([&](GameObject& object, const UiGeometry& geometry, const UiRect& clip) {
        if (clip.empty()) return;
        for (const Graphic* graphic : object.GetComponents<Graphic>())
            if (graphic->isActiveAndEnabled()) graphic->Populate(list, geometry, clip);
    });
    return list;
}

void UiSystem::BeginFrame() {
    if (pending_.empty()) return;
    Layout();
    const std::vector<PointerEvent> events = std::exchange(pending_, {});
    for (const PointerEvent& event : events)
        dispatcher_.Dispatch(event, [this](glm::vec2 point) {
            const auto hits = Raycast(point);
            return hits.empty() ? nullptr : hits.front();
        });
}

}  // namespace wt
