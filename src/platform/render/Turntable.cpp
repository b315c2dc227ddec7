/*
 * Adds a small yaw each frame, scaled by the frame time: 18 degrees per second over 0.05 s is 0.9
 * degrees.
 */
#include "platform/render/Turntable.h"

#include "platform/engine/Reflection.h"

namespace wt {

WT_REGISTER_COMPONENT(Turntable);

void Turntable::Reflect(TypeBuilder<Turntable>& t) { t.Field("degreesPerSecond", &Turntable::degreesPerSecond); }

void Turntable::Update() {
    const glm::quat turn = glm::angleAxis(glm::radians(degreesPerSecond * Time::deltaTime()), glm::vec3(0.0f, 1.0f, 0.0f));
    // Multiplying from the left turns about the parent's axis; normalising stops rounding errors
    // from piling up.
    transform().localRotation = glm::normalize(turn * transform().localRotation);
}

}  // namespace wt
