#pragma once
#include "platform/engine/Engine.h"

namespace wt {

// Turns its object about its parent's vertical axis at a steady rate; a
// virtual camera following a child (or an offset) of it orbits.
class Turntable : public Component {
public:
    static void Reflect(TypeBuilder<Turntable>& t);

    float degreesPerSecond = 18.0f;

protected:
    void Update() override;
};

}  // namespace wt
