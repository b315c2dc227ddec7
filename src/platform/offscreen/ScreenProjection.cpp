#include "platform/offscreen/ScreenProjection.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"

namespace wt {

namespace {
constexpr float kTiny = 1e-6f;
}

ScreenProjection ProjectToScreen(const Camera& camera, const glm::vec2& screenSize, const glm::vec3& world) {
    const glm::vec2 size = glm::max(screenSize, glm::vec2(1.0f));
    const glm::vec4 clip = camera.ProjectionMatrix(size.x / size.y) * camera.ViewMatrix() * glm::vec4(world, 1.0f);
    ScreenProjection p;
    p.depth = clip.w;
    const glm::vec2 half = size * 0.5f;
    // Dividing by |w| instead of w turns a point behind the camera to the side it lies on.
    p.direction = glm::vec2(clip) / std::max(std::abs(clip.w), kTiny) * half;
    p.pixel = half + p.direction;
    p.onScreen = clip.w > camera.nearClipPlane && p.pixel.x >= 0.0f && p.pixel.x <= size.x && p.pixel.y >= 0.0f &&
                 p.pixel.y <= size.y;
    return p;
}

EdgeArrow ArrowAtScreenEdge(const ScreenProjection& projection, const glm::vec2& screenSize, float margin) {
    const glm::vec2 half = screenSize * 0.5f;
    const glm::vec2 inner = glm::max(half - glm::vec2(margin), glm::vec2(0.0f));
    // Straight behind has no side: point down, where the player turns to look.
    const glm::vec2 direction = glm::length(projection.direction) > kTiny ? projection.direction : glm::vec2(0.0f, -1.0f);
    const float toSide = std::abs(direction.x) > kTiny ? inner.x / std::abs(direction.x) : INFINITY;
    const float toTopOrBottom = std::abs(direction.y) > kTiny ? inner.y / std::abs(direction.y) : INFINITY;
    return EdgeArrow{half + direction * std::min(toSide, toTopOrBottom), std::atan2(direction.y, direction.x)};
}

}  // namespace wt
