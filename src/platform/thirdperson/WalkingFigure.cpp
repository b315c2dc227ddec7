/*
 * Poses four limbs from one sine wave each frame. The phase places the figure in its stride and
 * the amount scales the swing, so a figure that has no animator, or is not walking, sinks back to
 * rest.
 */
#include "platform/thirdperson/WalkingFigure.h"

#include <cmath>
#include <numbers>

#include "platform/animation/Animator.h"

namespace wt {

WT_REGISTER_COMPONENT(WalkingFigure);

namespace {
constexpr float kBlendRate = 8.0f;  // per second, into and out of the swing

void Swing(const Ref<GameObject>& limb, float degrees) {
    if (limb) limb->transform().localRotation = glm::angleAxis(glm::radians(degrees), glm::vec3(1.0f, 0.0f, 0.0f));
}
}  // namespace

void WalkingFigure::Reflect(TypeBuilder<WalkingFigure>& t) {
    t.Field("leftArm", &WalkingFigure::leftArm)
        .Field("rightArm", &WalkingFigure::rightArm)
        .Field("leftLeg", &WalkingFigure::leftLeg)
        .Field("rightLeg", &WalkingFigure::rightLeg)
        .Field("swingAngle", &WalkingFigure::swingAngle)
        .Field("cadence", &WalkingFigure::cadence);
}

void WalkingFigure::Update() {
    const float deltaTime = gameObject().world().time().deltaTime;
    const auto* animator = GetComponentInParent<Animator>();
    const bool walking = animator && animator->GetBool("Walking");
    // Closes a share of the remaining gap: at 60 frames a second 8/60, about 13%. The cap at 1
    // keeps frames longer than 0.125 s from overshooting.
    amount_ += ((walking ? 1.0f : 0.0f) - amount_) * std::min(1.0f, kBlendRate * deltaTime);
    // The phase freezes on stopping, so the limbs shrink back from where they are.
    if (walking) phase_ = std::fmod(phase_ + cadence * deltaTime, 1.0f);
    const float swing = std::sin(phase_ * 2.0f * std::numbers::pi_v<float>) * swingAngle * amount_;
    // Opposite arm and leg go forward together, as people walk.
    Swing(leftLeg, swing);
    Swing(rightLeg, -swing);
    Swing(leftArm, -swing);
    Swing(rightArm, swing);
}

}  // namespace wt
