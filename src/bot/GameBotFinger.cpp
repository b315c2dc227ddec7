/*
 * Turns a press into two pointer events, Down from Tap and Up from the next Busy call, with down_
 * refusing a second tap in between.
 */
#include "bot/GameBotFinger.h"

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace washtown {

bool OnScreen(const wt::Button* button) { return button && button->IsInteractable(); }

bool GameBotFinger::Tap(wt::World& world, const wt::Button* button) {
    if (down_ || !OnScreen(button)) return false;
    position_ = wt::GeometryOf(button->gameObject()).ScreenBounds().center();
    wt::UiSystem::Of(world).PushPointer({kFingerId, position_, wt::PointerPhase::Down});
    down_ = true;
    return true;
}

bool GameBotFinger::Busy(wt::World& world) {
    if (!down_) return false;
    // Lifts where the finger went down, even if the button has moved since.
    wt::UiSystem::Of(world).PushPointer({kFingerId, position_, wt::PointerPhase::Up});
    down_ = false;
    return true;
}

}  // namespace washtown
