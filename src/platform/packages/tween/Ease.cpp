/*
 * Computes eased progress from linear progress, with one formula per curve and a helper for the
 * piecewise bounce.
 */
#include "platform/packages/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wt {
namespace {

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    // A parabola with its lowest point `base` at t = centre / d. For t = 0.5 the second piece
    // applies: x is about -0.045, giving 0.0156 + 0.75 = 0.766.
    const auto arc = [&](float centre, float base) {
        const float x = t - centre / d;
        return n * x * x + base;
    };
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) return arc(1.5f, 0.75f);
    if (t < 2.5f / d) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = 1.0f - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1.0f - u * u;
        // Both halves meet at 0.5 when t is 0.5.
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - u * u * u;
        case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * t);
        case Ease::OutBack: {
            constexpr float s = 1.70158f;
            return 1.0f + (s + 1.0f) * (t - 1.0f) * (t - 1.0f) * (t - 1.0f) + s * (t - 1.0f) * (t - 1.0f);
        }
        case Ease::OutBounce: return OutBounce(t);
    }
    // Reached only by a value that is none of the enumerators.
    return t;
}

}  // namespace wt
