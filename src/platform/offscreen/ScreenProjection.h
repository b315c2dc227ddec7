#pragma once
#include <glm/glm.hpp>

namespace wt {

class Camera;

// Where a world point falls on a screen of `screenSize` pixels (origin bottom left).
struct ScreenProjection {
    glm::vec2 pixel{0.0f};      // meaningful in front of the camera only
    glm::vec2 direction{0.0f};  // from the screen centre toward the point, corrected for points behind
    float depth = 0.0f;         // along the view axis; negative behind the camera
    bool onScreen = false;      // in front and inside the screen
};

struct EdgeArrow {
    glm::vec2 position{0.0f};
    float angle = 0.0f;  // radians counter-clockwise from +x
};

ScreenProjection ProjectToScreen(const Camera& camera, const glm::vec2& screenSize, const glm::vec3& world);
// The arrow on the screen's edge, `margin` pixels inside it, turned toward the point.
EdgeArrow ArrowAtScreenEdge(const ScreenProjection& projection, const glm::vec2& screenSize, float margin);

}  // namespace wt
