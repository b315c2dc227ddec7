#pragma once
#include <optional>
#include <vector>

#include "platform/engine/FrameSystem.h"
#include "platform/engine/Ref.h"
#include "platform/render/ScreenOverlay.h"
#include "platform/render/UiDrawList.h"
#include "platform/ui/PointerDispatcher.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/UiGeometry.h"

namespace wt {

class Canvas;
class GameObject;
class Graphic;
class Selectable;
class World;

// The screen-space UI of one world: the screen size and safe area the
// canvases scale to, pointer input (queued by the input layer, handled at
// the start of the next frame) and the draw list a renderer draws. Canvases
// draw by sorting order, then in the order they were made; inside a canvas, in hierarchy
// order, so later siblings cover earlier ones and take hits first.
class UiSystem final : public FrameSystem, public ScreenOverlay {
public:
    explicit UiSystem(World& world) : world_(world) {}

    // The world's UI, added on first use.
    static UiSystem& Of(World& world);

    glm::ivec2 screenSize() const { return screenSize_; }
    void SetScreenSize(glm::ivec2 size) { screenSize_ = size; }
    // The part of the screen free of notches and rounded corners, screen pixels.
    UiRect safeArea() const;
    void SetSafeArea(const UiRect& area) { safeArea_ = area; }

    void PushPointer(const PointerEvent& event) { pending_.push_back(event); }

    // The widget keys and the gamepad act on (see ButtonNavigator), or null.
    // Once shown, it is drawn with a ring until the next pointer event.
    Selectable* focus() const;
    void SetFocus(Selectable* selectable);
    void ShowFocus(bool shown) { focusShown_ = shown; }
    bool focusShown() const { return focusShown_; }

    // Runs every layout group: sizes children first, then positions parents first.
    void Layout();
    // Graphics that take hits at a screen point, top-most first.
    std::vector<Graphic*> Raycast(glm::vec2 screenPoint);
    // Where an object below a root canvas sits on screen now; none when it is not drawn.
    std::optional<UiGeometry> GeometryOf(const GameObject& object);
    // Lays out and gathers this frame's quads.
    UiDrawList BuildDrawList();
    // Takes the renderer's screen size, then builds the draw list.
    UiDrawList DrawOverlay(glm::ivec2 screenSize) override {
        SetScreenSize(screenSize);
        return BuildDrawList();
    }
    void SizeOverlay(glm::ivec2 screenSize) override { SetScreenSize(screenSize); }

    void BeginFrame() override;
    // Lays out again after the components ran, so code reads current rectangles next frame.
    void EndFrame() override { Layout(); }

private:
    // Calls visit(object, geometry, clip) for every active object below the
    // root canvases, in drawing order.
    template <class Visit>
    void Walk(Visit&& visit);
    template <class Visit>
    void WalkObject(GameObject& object, const UiGeometry& parent, const UiRect& clip, Visit& visit);
    std::vector<Canvas*> RootCanvases() const;

    World& world_;
    glm::ivec2 screenSize_{1920, 1080};
    std::optional<UiRect> safeArea_;
    std::vector<PointerEvent> pending_;
    PointerDispatcher dispatcher_;
    Ref<Selectable> focus_;
    bool focusShown_ = false;
};

}  // namespace wt
