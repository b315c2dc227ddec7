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

// One frame's step toward the target; false once there.
bool MoveToward(wt::RectTransform& element, const wt::RectTransform& target) {
    const glm::vec2 from = ScreenCentre(element);
    const glm::vec2 to = ScreenCentre(target);
    const glm::vec2 way = to - from;
    const float distance = glm::length(way);
    if (distance <= kArrived) return false;
    const float step = kPixelsPerSecond * wt::Time::deltaTime();
    PlaceAt(element, distance <= step ? to : from + way / distance * step);
    return true;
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

bool MoveCoinStep(wt::RectTransform& element, const wt::RectTransform& target) {
    if (!MoveToward(element, target)) return false;
    PlayCoinSound();
    return true;
}

}  // namespace washtown
