#include "platform/ui/ImageGeometry.h"

#include <algorithm>

namespace wt {
namespace {

// The largest rectangle of the sprite's aspect that fits, centred.
UiRect FitAspect(const UiRect& rect, glm::vec2 spriteSize) {
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || rect.empty()) return rect;
    const float scale = std::min(rect.width() / spriteSize.x, rect.height() / spriteSize.y);
    const glm::vec2 size = spriteSize * scale;
    const glm::vec2 min = rect.center() - size * 0.5f;
    return UiRect{min, min + size};
}

}  // namespace

std::optional<ImagePart> ComputeImagePart(const UiRect& rect, glm::vec2 spriteSize, const ImageShape& shape) {
    ImagePart part{shape.preserveAspect ? FitAspect(rect, spriteSize) : rect, UiRect{{0, 0}, {1, 1}}};
    if (shape.type != ImageType::Filled) return part;
    const float fill = std::clamp(shape.fillAmount, 0.0f, 1.0f);
    if (fill <= 0.0f) return std::nullopt;
    UiRect& r = part.rect;
    UiRect& uv = part.uv;
    const bool fromStart = shape.fillOrigin == FillOrigin::Start;
    if (shape.fillMethod == FillMethod::Horizontal) {
        const float width = r.width() * fill;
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

}  // namespace wt
