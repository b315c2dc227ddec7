/*
 * Turns quality choices into numbers: shadow samples per pixel and the scene's size in pixels.
 */
#include "platform/render/RenderQuality.h"

#include <algorithm>
#include <cmath>

namespace wt {

int ShadowTaps(ShadowQuality quality) {
    switch (quality) {
        case ShadowQuality::Off: return 0;
        case ShadowQuality::Low: return 1;
        case ShadowQuality::Medium: return 4;
        case ShadowQuality::High: return 9;
    }
    return 0;
}

glm::ivec2 ScaledRenderSize(glm::ivec2 window, float scale) {
    // A NaN would pass through clamp, so non-finite scales count as full size. A scale of 0.1
    // becomes 0.25, turning 1280x720 into 320x180.
    const float s = std::isfinite(scale) ? std::clamp(scale, kMinRenderScale, 1.0f) : 1.0f;
    return {std::max(1, static_cast<int>(std::lround(static_cast<float>(window.x) * s))),
            std::max(1, static_cast<int>(std::lround(static_cast<float>(window.y) * s)))};
}

}  // namespace wt
