/*
 * Moves a figure in a straight line by blending from the position noted on activation to the
 * destination, using the time passed since then.
 */
#include "platform/thirdperson/FigureWalk.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Animator.h"

namespace wt {

WT_REGISTER_COMPONENT(FigureWalk);

void FigureWalk::Reflect(TypeBuilder<FigureWalk>& t) {
    t.Field("destination", &FigureWalk::destination)
        .Field("delay", &FigureWalk::delay)
        .Field("duration", &FigureWalk::duration)
        .Field("hideWhenArrived", &FigureWalk::hideWhenArrived);
}

void FigureWalk::OnEnable() {
    start_ = transform().position();
    elapsed_ = 0.0f;
}

void FigureWalk::SetWalking(bool walking) {
    if (auto* animator = GetComponentInChildren<Animator>()) animator->SetBool("Walking", walking);
}

void FigureWalk::Update() {
    if (!destination) return;
    elapsed_ += gameObject().world().time().deltaTime;
    // With delay 0.3 and duration 1.2, 0.9 seconds in gives t = 0.5. The lower bound on duration
    // avoids dividing by zero.
    const float t = std::clamp((elapsed_ - delay) / std::max(1e-3f, duration), 0.0f, 1.0f);
    // Read anew each frame, so the walk ends at the right place even if the destination moves.
    const glm::vec3 end = destination->transform().position();
    const bool walking = t > 0.0f && t < 1.0f;
    SetWalking(walking);
    if (t <= 0.0f) return;
    transform().SetPosition(glm::mix(start_, end, t));
    // The heading uses only x and z, and is left alone when the way is practically vertical and
    // has no direction.
    const glm::vec3 way = end - start_;
    if (walking && glm::length(glm::vec2(way.x, way.z)) > 1e-3f)
        transform().SetRotation(QuaternionFromEuler({0.0f, glm::degrees(std::atan2(way.x, way.z)), 0.0f}));
    if (t >= 1.0f && hideWhenArrived) gameObject().SetActive(false);
}

}  // namespace wt
