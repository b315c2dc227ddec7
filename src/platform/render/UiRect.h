/*
 * Gives the UI its rectangle arithmetic, stored as two corners from which size and centre are
 * derived.
 */
#pragma once
#include <algorithm>

#include <glm/glm.hpp>

#include "platform/engine/MathCodecs.h"
#include "platform/engine/RecordCodec.h"

namespace wt {

// An axis-aligned rectangle, origin top left, y growing downwards (screen
// pixels or canvas units, as the owner says).
struct UiRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    static UiRect FromSize(glm::vec2 position, glm::vec2 size) { return {position, position + size}; }
    glm::vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    // The left and top edges belong to the rectangle, the right and bottom do not, so a point on
    // an edge shared by two neighbours is in just one of them.
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    UiRect Intersect(const UiRect& other) const {
        UiRect r{glm::max(min, other.min), glm::min(max, other.max)};
        // Without an overlap max would fall below min; raising it gives size zero instead: x spans
        // 0..10 and 20..30 yield 20..20.
        r.max = glm::max(r.max, r.min);
        return r;
    }
    friend bool operator==(const UiRect&, const UiRect&) = default;
    static void Reflect(RecordBuilder<UiRect>& r) { r.Field("min", &UiRect::min).Field("max", &UiRect::max); }
};

}  // namespace wt
