#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/EnabledList.h"

namespace wt {

WT_REGISTER_COMPONENT(Camera);

void Camera::Reflect(TypeBuilder<Camera>& t) {
    t.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth);
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    const glm::vec3 eye = t.position();
    // Our axes are left-handed (+X right, +Z forward) and GL's right-handed:
    // look along +Z, then mirror x so that +X lands on the right of the screen.
    return glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f)) * glm::lookAt(eye, eye + t.forward(), t.up());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

void Camera::OnEnable() { EnabledList<Camera>::Of(gameObject().world()).Add(*this); }

void Camera::OnDisable() { EnabledList<Camera>::Of(gameObject().world()).Remove(*this); }

Camera* Camera::Rendering(World& world) {
    Camera* best = nullptr;
    for (Camera* camera : EnabledList<Camera>::Of(world))
        if (camera->isActiveAndEnabled() && (!best || camera->depth > best->depth)) best = camera;
    return best;
}

}  // namespace wt
