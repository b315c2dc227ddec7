/*
 * Works out which part of a rectangle an image covers and which uv area belongs there, without
 * state or drawing. Simple and filled images give one part, sliced ones a 3 by 3 grid. A fill cuts
 * rectangle and uv by the same fraction, so it uncovers the sprite instead of squeezing it.
 */
#include "platform/ui/ImageGeometry.h"

#include <algorithm>

namespace wt {
namespace {

// The largest rectangle of the sprite's aspect that fits, centred.
UiRect FitAspect(const UiRect& rect, glm::vec2 spriteSize) {
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || rect.empty()) return rect;
    // The tighter axis decides: a 50x50 sprite in a 200x100 rectangle gets min(4, 2) = 2, so it is
    // 100x100 with 50 units free on either side.
    const float scale = std::min(rect.width() / spriteSize.x, rect.height() / spriteSize.y);
    const glm::vec2 size = spriteSize * scale;
    const glm::vec2 min = rect.center() - size * 0.5f;
    return UiRect{min, min + size};
}

}  // namespace

std::optional<ImagePart> ComputeImagePart(const UiRect& rect, glm::vec2 spriteSize, const ImageShape& shape) {
    // The aspect fit comes before the fill, so the fraction counts from the fitted sprite and not
    // from the full rectangle.
    ImagePart part{shape.preserveAspect ? FitAspect(rect, spriteSize) : rect, UiRect{{0, 0}, {1, 1}}};
    if (shape.type != ImageType::Filled) return part;
    const float fill = std::clamp(shape.fillAmount, 0.0f, 1.0f);
    if (fill <= 0.0f) return std::nullopt;
    UiRect& r = part.rect;
    UiRect& uv = part.uv;
    const bool fromStart = shape.fillOrigin == FillOrigin::Start;
    if (shape.fillMethod == FillMethod::Horizontal) {
        const float width = r.width() * fill;
        // A fill of 0.25 on a width of 200 keeps the left 50 units with u 0 to 0.25, or from the
        // other end the right 50 with u 0.75 to 1.
        if (fromStart) {
            r.max.x = r.min.x + width;
            uv.max.x = fill;
        } else {
            r.min.x = r.max.x - width;
            uv.min.x = 1.0f - fill;
        }
    } else {
        // Layout and texture rows both run top down, so filling from the bottom keeps the lower part.
        const float height = r.height() * fill;
        if (fromStart) {
            r.min.y = r.max.y - height;
            uv.min.y = 1.0f - fill;
        } else {
            r.max.y = r.min.y + height;
            uv.max.y = fill;
        }
    }
    return part;
}

std::array<ImagePart, 9> SlicedImageParts(const UiRect& rect, glm::vec2 spriteSize, float border, float borderScale) {
    const glm::vec2 size = rect.max - rect.min;
    // Capped at half of each side so opposite borders meet but never cross: a border of 16 in a 20
    // wide rectangle is drawn 10 wide.
    const float drawn = std::max(0.0f, std::min({border * borderScale, size.x * 0.5f, size.y * 0.5f}));
    // Taken from the uncapped border, so a capped corner is shrunk whole, not cropped.
    const glm::vec2 uvBorder = spriteSize.x > 0.0f && spriteSize.y > 0.0f ? glm::vec2(border) / spriteSize : glm::vec2(0.0f);
    const float xs[] = {rect.min.x, rect.min.x + drawn, rect.max.x - drawn, rect.max.x};
    const float ys[] = {rect.min.y, rect.min.y + drawn, rect.max.y - drawn, rect.max.y};
    const float us[] = {0.0f, uvBorder.x, 1.0f - uvBorder.x, 1.0f};
    const float vs[] = {0.0f, uvBorder.y, 1.0f - uvBorder.y, 1.0f};
    std::array<ImagePart, 9> parts;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            parts[static_cast<std::size_t>(row * 3 + column)] = {{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
                                                                  {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}};
    return parts;
}

}  // namespace wt
