#include "ui/menus/MoveUIElement.h"

#include "data/GameSettings.h"
#include "data/SoundManager.h"
#include "platform/engine/Time.h"

namespace washtown {
namespace {

constexpr float kPixelsPerSecond = 250.0f;
// Layout space and screen pixels do not map onto each other exactly, so within half a pixel is there.
constexpr float kArrived = 0.5f;

void PlayCoinSound() {
    if (!SoundManager::instance) return;
    if (GameSettings* settings = GameSettings::Instance())
        SoundManager::instance->PlaySound(settings->SoundClips().coinCountMusic);
}

}  // namespace

glm::vec2 ScreenCentre(const wt::RectTransform& element) {
    const wt::UiGeometry geometry = element.Geometry();
    return geometry.ToScreen(geometry.rect.center());
}

void PlaceAt(wt::RectTransform& element, glm::vec2 screen) {
    const wt::Transform* holder = element.transform().parent();
    if (!holder) return;
    // The element is placed in its parent's layout space.
    const wt::UiGeometry parent = wt::GeometryOf(holder->gameObject());
    element.anchoredPosition += parent.ToLocal(screen) - parent.ToLocal(ScreenCentre(element));
}

wt::Routine C_MoveUIElement(wt::Ref<wt::RectTransform> elementToMove, wt::Ref<wt::RectTransform> targetPosition) {
    while (elementToMove && targetPosition) {
        const glm::vec2 from = ScreenCentre(*elementToMove);
        const glm::vec2 to = ScreenCentre(*targetPosition);
        const glm::vec2 way = to - from;
        if (glm::length(way) <= kArrived) co_return;
        const float step = kPixelsPerSecond * wt::Time::deltaTime();
        PlaceAt(*elementToMove, glm::length(way) <= step ? to : from + way / glm::length(way) * step);
        PlayCoinSound();
        co_await wt::NextFrame{};
    }
}

}  // namespace washtown
