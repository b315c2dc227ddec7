#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/engine/Color.h"

namespace wt {

enum class MarkerKind { Box, Arrow };

// One marker of the off-screen indicator layer for this frame, in screen
// pixels with the origin bottom left: what a drawer needs and nothing more.
struct IndicatorMarker {
    MarkerKind kind = MarkerKind::Box;
    glm::vec2 position{0.0f};  // centre of the box, or of the arrow at the edge
    glm::vec2 size{0.0f};
    float angle = 0.0f;        // arrows: radians counter-clockwise from +x, pointing at the target
    Color color;
    std::string distanceText;  // empty when the target wants none
};

}  // namespace wt
