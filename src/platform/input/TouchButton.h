#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/engine/Engine.h"

namespace wt {

// A named on-screen button of the touch controls, as placed in a scene: it
// is shown while enabled, hidden and released when disabled. The input map
// reads it by name ("Fire1", "Jump", or any name of the game's own).
class TouchButton : public Component {
public:
    static void Reflect(TypeBuilder<TouchButton>& t);

    std::string buttonName;  // empty: the object's name
    glm::vec2 min{0.0f};     // normalised screen space, origin bottom left
    glm::vec2 max{0.0f};

    const std::string& ButtonName() const { return buttonName.empty() ? name() : buttonName; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace wt
