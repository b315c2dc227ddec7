#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Engine.h"

namespace wt {

// The scene's directional light, shining along its object's +Z; the first
// enabled one is used. It casts the soft shadow.
class Light : public Component {
public:
    static void Reflect(TypeBuilder<Light>& t);

    glm::vec3 color{1.0f, 0.96f, 0.9f};
    float intensity = 1.0f;
    bool shadows = true;
    float shadowStrength = 0.6f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace wt
