#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Engine.h"

namespace wt {

// A perspective camera. The renderer draws through the enabled camera with
// the highest depth (among equals, the one enabled first); looking along the
// object's +Z.
class Camera : public Component {
public:
    static void Reflect(TypeBuilder<Camera>& t);

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.1f;
    float farClipPlane = 500.0f;
    float depth = 0.0f;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;

    // The camera the renderer uses this frame, or null.
    static Camera* Rendering(World& world);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace wt
