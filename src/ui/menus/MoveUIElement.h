#pragma once
#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"

namespace washtown {

// The centre of an element in screen pixels, and the move that puts it at a screen point.
glm::vec2 ScreenCentre(const wt::RectTransform& element);
void PlaceAt(wt::RectTransform& element, glm::vec2 screen);

// One frame of a coin's flight to another element on screen: up to 250
// pixels a second of game time, with the coin sound; false once it is there
// (within half a pixel).
bool MoveCoinStep(wt::RectTransform& element, const wt::RectTransform& target);

}  // namespace washtown
