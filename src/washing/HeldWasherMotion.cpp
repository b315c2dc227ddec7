/*
 * Places the held washer each frame as the sum of its resting position, an eased lowering offset
 * and a walking sway. The position is rebuilt from the resting one every time, so errors and sway
 * do not add up.
 */
#include "washing/HeldWasherMotion.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Reflection.h"
#include "washing/Easy_FPS_Input.h"
#include "washing/GunScript.h"

namespace washtown {

WT_REGISTER_COMPONENT(HeldWasherMotion);

void HeldWasherMotion::Reflect(wt::TypeBuilder<HeldWasherMotion>& t) {
    t.Field("gun", &HeldWasherMotion::gun)
        .Field("loweredOffset", &HeldWasherMotion::loweredOffset)
        .Field("raiseSpeed", &HeldWasherMotion::raiseSpeed)
        .Field("swayAmount", &HeldWasherMotion::swayAmount)
        .Field("swayRate", &HeldWasherMotion::swayRate);
}

void HeldWasherMotion::Awake() {
    if (!gun) gun = GetComponent<GunScript>();
    heldAt_ = transform().localPosition;
}

void HeldWasherMotion::OnEnable() {
    offset_ = loweredOffset;
    transform().localPosition = heldAt_ + offset_;
}

bool HeldWasherMotion::Lowered() const { return gun && gun->handsAnimator && gun->handsAnimator->GetBool("changingWeapon"); }

float HeldWasherMotion::Walking() const {
    const Easy_FPS_Input* input = gun ? gun->input.get() : nullptr;
    if (!input) return 0.0f;
    // Capped at one, so walking diagonally sways no more than walking straight.
    return std::min(1.0f, std::hypot(input->horizontalAxis, input->verticalAxis));
}

void HeldWasherMotion::Update() {
    const float dt = wt::Time::deltaTime();
    const glm::vec3 target = Lowered() ? loweredOffset : glm::vec3(0.0f);
    // Covers a share of the remaining way: at 60 frames per second 9 / 60 = 0.15 of it. The cap
    // keeps frames longer than a ninth of a second from overshooting.
    offset_ += (target - offset_) * std::min(1.0f, raiseSpeed * dt);
    const float walking = Walking();
    swayPhase_ = walking > 0.0f ? std::fmod(swayPhase_ + swayRate * dt, 6.2831853f) : 0.0f;
    // The washer hangs lowest mid-swing and is back at its held height at either side, so it dips
    // twice per full swing.
    const glm::vec3 sway{std::sin(swayPhase_) * swayAmount * walking, -std::abs(std::cos(swayPhase_)) * swayAmount * walking,
                         0.0f};
    transform().localPosition = heldAt_ + offset_ + sway;
}

}  // namespace washtown
