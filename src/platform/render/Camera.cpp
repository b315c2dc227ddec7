#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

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
    // GL looks down -Z; our objects look along +Z, so look at eye + forward.
    return glm::lookAt(eye, eye + t.forward(), t.up());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

Camera* Camera::Rendering(const World& world) {
    Camera* best = nullptr;
    for (const Scene& scene : world.scenes())
        for (GameObject* root : world.RootObjects(scene.handle))
            for (Camera* camera : root->GetComponentsInChildren<Camera>())
                if (camera->isActiveAndEnabled() && (!best || camera->depth > best->depth)) best = camera;
    return best;
}

}  // namespace wt
