#pragma once
#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/HeadlessWorld.h"

namespace washtown::testing {

// A headless world with a 1920x1080 screen and helpers to build small UIs
// in code and to drive them with pointer events.
class UiScene : public HeadlessWorld {
protected:
    UiScene() { ui.SetScreenSize({1920, 1080}); }

    wt::GameObject& Canvas(const std::string& name = "Canvas") {
        wt::GameObject& object = world.CreateObject(name);
        object.AddComponent<wt::Canvas>();
        return object;
    }

    // A rect transform with its top left corner at `position` (parent
    // layout units) and the given size.
    wt::RectTransform& Rect(wt::GameObject& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
        wt::GameObject& object = world.CreateObject(name, &parent.transform());
        auto& rect = object.AddComponent<wt::RectTransform>();
        rect.anchorMin = rect.anchorMax = glm::vec2(0.0f);
        rect.pivot = glm::vec2(0.0f);
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        return rect;
    }

    wt::Image& ImageAt(wt::GameObject& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
        return Rect(parent, name, position, size).gameObject().AddComponent<wt::Image>();
    }

    void Pointer(wt::PointerPhase phase, glm::vec2 at, int id = wt::PointerEvent::kMousePointer) {
        ui.PushPointer(wt::PointerEvent{id, at, phase});
    }
    // Down and up at one point, handled in the next frame.
    void Tap(glm::vec2 at, int id = 0) {
        Pointer(wt::PointerPhase::Down, at, id);
        Pointer(wt::PointerPhase::Up, at, id);
        Frames(1);
    }
    // Presses at `from`, moves to `to` in `steps` frames, releases.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 4, int id = 0) {
        Pointer(wt::PointerPhase::Down, from, id);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Pointer(wt::PointerPhase::Move, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), id);
            Frames(1);
        }
        Pointer(wt::PointerPhase::Up, to, id);
        Frames(1);
    }

    wt::UiSystem& ui = wt::UiSystem::Of(world);
};

}  // namespace washtown::testing
