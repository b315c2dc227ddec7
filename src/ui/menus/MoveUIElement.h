#pragma once
#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"

namespace washtown {

// The centre of an element in screen pixels, and the move that puts it at a screen point.
glm::vec2 ScreenCentre(const wt::RectTransform& element);
void PlaceAt(wt::RectTransform& element, glm::vec2 screen);

// Flies a user-interface element to another one on screen at up to 250
// pixels a second of game time, with the coin sound each frame it moves;
// it ends the frame after it arrives (within half a pixel), or when either
// element goes away.
wt::Routine C_MoveUIElement(wt::Ref<wt::RectTransform> elementToMove, wt::Ref<wt::RectTransform> targetPosition);

}  // namespace washtown
