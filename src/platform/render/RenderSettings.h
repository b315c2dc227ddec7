#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Engine.h"
#include "platform/render/RenderQuality.h"

namespace wt {

// Sky, ambient light, fog and the quality-for-cost choices of the scene;
// defaults apply without one.
class RenderSettings : public Component {
public:
    static void Reflect(TypeBuilder<RenderSettings>& t);

    glm::vec3 skyColor{0.55f, 0.72f, 0.92f};
    glm::vec3 horizonColor{0.85f, 0.9f, 0.95f};
    glm::vec3 ambientColor{0.32f, 0.36f, 0.44f};
    bool fog = true;
    glm::vec3 fogColor{0.78f, 0.85f, 0.93f};
    float fogStart = 30.0f;
    float fogEnd = 160.0f;
    ShadowQuality shadowQuality = ShadowQuality::High;
    // Share of the window's resolution the scene is drawn at, then scaled up; the UI stays sharp.
    float renderScale = 1.0f;
};

}  // namespace wt
