/*
 * Places the camera each frame by casting a ray from the target's shoulder backwards and putting
 * the lens at the end of whatever arm length is clear.
 */
#include "platform/thirdperson/SpringArmCamera.h"

#include <cmath>

#include "platform/physics/Physics.h"

namespace wt {

WT_REGISTER_COMPONENT(SpringArmCamera);

void SpringArmCamera::Reflect(TypeBuilder<SpringArmCamera>& t) {
    t.Base<VirtualCamera>()
        .Field("target", &SpringArmCamera::target)
        .Field("armLength", &SpringArmCamera::armLength)
        .Field("shoulderOffset", &SpringArmCamera::shoulderOffset)
        .Field("wallMargin", &SpringArmCamera::wallMargin)
        .Field("returnSpeed", &SpringArmCamera::returnSpeed);
}

void SpringArmCamera::Aim(float deltaTime) {
    GameObject* pivotObject = target.get();
    if (!pivotObject) return;
    Transform& pivot = pivotObject->transform();
    const glm::quat rotation = pivot.rotation();
    const glm::vec3 shoulder = pivot.position() + rotation * shoulderOffset;
    const glm::vec3 back = rotation * glm::vec3(0.0f, 0.0f, -1.0f);
    // The character itself never blocks the arm.
    const GameObject& character = pivot.root().gameObject();
    // The clear length this frame. When it exceeds length_, the arm closes 1 - exp(-returnSpeed *
    // deltaTime) of the gap: about 0.095 at speed 6 and 1/60 s, with the same pace at other frame
    // rates.
    float free = armLength;
    RaycastHit hit;
    // The ray reaches past the arm by the margin, so a wall just behind counts too: arm 4, margin
    // 0.25 and a hit at 4.1 give 3.85.
    if (Physics::RaycastIgnoring(character, shoulder, back, hit, armLength + wallMargin))
        free = std::max(0.0f, hit.distance - wallMargin);
    // Shortens at once, grows back smoothly.
    if (length_ < 0.0f || free < length_) length_ = free;
    else length_ += (free - length_) * (1.0f - std::exp(-returnSpeed * deltaTime));
    transform().SetPosition(shoulder + back * length_);
    transform().SetRotation(rotation);
}

}  // namespace wt
