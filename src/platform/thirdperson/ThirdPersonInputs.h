#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Engine.h"

namespace wt {

// What the third-person controller reads every frame, written by an input
// adapter beside it (a game's component derives from this).
class ThirdPersonInputs : public Component {
public:
    static void Reflect(TypeBuilder<ThirdPersonInputs>& t);

    glm::vec2 move{0.0f};  // x right, y forward, each -1..1
    glm::vec2 look{0.0f};  // camera turn this frame, degrees
    bool jump = false;
    bool sprint = false;
    bool analogMovement = false;  // speed scales with the length of move
};

}  // namespace wt
