/*
 * Works out where a virtual camera stands and looks, and picks the live one among several.
 * Enabling a camera stamps it and adds it to its world's EnabledList; Live uses the stamp to
 * settle equal priorities. DesiredRotation takes the position to look from as an argument.
 */
#include "platform/render/VirtualCamera.h"

#include <cmath>

#include "platform/engine/EnabledList.h"

namespace wt {

WT_REGISTER_COMPONENT(VirtualCamera);

namespace {
// Shared by all worlds and only ever counts up, so no two enablings get the same stamp.
std::uint64_t nextActivation = 1;
}

void VirtualCamera::Reflect(TypeBuilder<VirtualCamera>& t) {
    t.Field("priority", &VirtualCamera::priority)
        .Field("follow", &VirtualCamera::follow)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("offsetInTargetSpace", &VirtualCamera::offsetInTargetSpace)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("fieldOfView", &VirtualCamera::fieldOfView);
}

void VirtualCamera::OnEnable() {
    activationStamp_ = nextActivation++;
    EnabledList<VirtualCamera>::Of(gameObject().world()).Add(*this);
}

void VirtualCamera::OnDisable() { EnabledList<VirtualCamera>::Of(gameObject().world()).Remove(*this); }

glm::vec3 VirtualCamera::DesiredPosition() const {
    GameObject* target = follow.get();
    if (!target) return transform().position();
    const Transform& t = target->transform();
    const glm::vec3 offset = offsetInTargetSpace ? t.rotation() * followOffset : followOffset;
    return t.position() + offset;
}

glm::quat VirtualCamera::DesiredRotation(const glm::vec3& from) const {
    GameObject* target = lookAt.get();
    if (!target) return transform().rotation();
    const glm::vec3 direction = target->transform().position() - from;
    // A target at the camera's own position gives no direction to normalise, so the object's own
    // rotation stands in.
    if (glm::length(direction) < 1e-5f) return transform().rotation();
    const glm::vec3 forward = glm::normalize(direction);
    // Looking straight up or down needs another up vector.
    const glm::vec3 up = std::fabs(forward.y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::vec3 right = glm::normalize(glm::cross(up, forward));
    // The columns are the images of x, y and z, so the camera looks along its local +z: a target
    // straight ahead on world +z gives the identity.
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

VirtualCamera* VirtualCamera::Live(const std::vector<VirtualCamera*>& cameras) {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : cameras) {
        if (!camera->isActiveAndEnabled()) continue;
        // Priorities 10, 20, 20 with stamps 7, 3, 5 make the third camera live.
        if (!live || camera->priority > live->priority ||
            (camera->priority == live->priority && camera->activationStamp_ > live->activationStamp_))
            live = camera;
    }
    return live;
}

}  // namespace wt
