#pragma once
#include <array>

#include <glm/glm.hpp>

#include "platform/render/UiRect.h"

namespace wt {

// Where an element sits: its rectangle in its own layout space and the
// affine map from that space to screen pixels (canvas scale, tweened scale
// and rotation of it and its parents).
struct UiGeometry {
    UiRect rect;
    glm::mat3 toScreen{1.0f};

    glm::vec2 ToScreen(glm::vec2 local) const { return glm::vec2(toScreen * glm::vec3(local, 1.0f)); }
    glm::vec2 ToLocal(glm::vec2 screen) const { return glm::vec2(glm::inverse(toScreen) * glm::vec3(screen, 1.0f)); }
    // Corners in screen pixels: top left, top right, bottom right, bottom left.
    std::array<glm::vec2, 4> ScreenCorners(const UiRect& local) const {
        return {ToScreen(local.min), ToScreen({local.max.x, local.min.y}), ToScreen(local.max),
                ToScreen({local.min.x, local.max.y})};
    }
    UiRect ScreenBounds() const {
        const auto corners = ScreenCorners(rect);
        UiRect bounds{corners[0], corners[0]};
        for (const glm::vec2& c : corners) {
            bounds.min = glm::min(bounds.min, c);
            bounds.max = glm::max(bounds.max, c);
        }
        return bounds;
    }
    bool ContainsScreenPoint(glm::vec2 screen) const { return rect.Contains(ToLocal(screen)); }
    // How many screen pixels one layout unit spans (the canvas scale, times tweened scale).
    float unitsToPixels() const { return glm::length(glm::vec2(toScreen[0])); }
};

}  // namespace wt
