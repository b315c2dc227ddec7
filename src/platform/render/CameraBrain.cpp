/*
 * Moves the object, and the Camera beside it, to the pose of the live virtual camera on every late
 * update. A change of live camera first stores the present pose, and the blend then runs from
 * there until blendElapsed_ reaches blendTime.
 */
#include "platform/render/CameraBrain.h"

#include "platform/engine/EnabledList.h"
#include "platform/render/Camera.h"
#include "platform/render/VirtualCamera.h"

namespace wt {

WT_REGISTER_COMPONENT(CameraBrain);

void CameraBrain::Reflect(TypeBuilder<CameraBrain>& t) { t.Field("blendTime", &CameraBrain::blendTime); }

VirtualCamera* CameraBrain::FindLive() const {
    return VirtualCamera::Live(EnabledList<VirtualCamera>::Of(gameObject().world()).items());
}

void CameraBrain::LateUpdate() {
    VirtualCamera* live = FindLive();
    Camera* camera = GetComponent<Camera>();
    if (live != live_.get()) {
        // The first camera of a scene is taken as it is; later changes ease over.
        blendElapsed_ = live_ ? 0.0f : blendTime;
        // The transform still holds last frame's result, so a change in the middle of a blend
        // continues from the blended pose without a jump.
        blendFromPosition_ = transform().position();
        blendFromRotation_ = transform().rotation();
        blendFromFieldOfView_ = camera ? camera->fieldOfView : 60.0f;
        live_ = live;
    }
    // The pose stays put, and as live_ is now null the next camera found is taken without a blend.
    if (!live) return;
    const float deltaTime = gameObject().world().time().deltaTime;
    live->Aim(deltaTime);
    glm::vec3 position = live->DesiredPosition();
    glm::quat rotation = live->DesiredRotation(position);
    float fieldOfView = live->fieldOfView;
    if (blending()) {
        blendElapsed_ += deltaTime;
        // blending() guarantees blendTime is above zero here. At 0.5 of 2 seconds the ratio 0.25
        // eases to about 0.16.
        const float t = glm::smoothstep(0.0f, 1.0f, glm::clamp(blendElapsed_ / blendTime, 0.0f, 1.0f));
        position = glm::mix(blendFromPosition_, position, t);
        rotation = glm::slerp(blendFromRotation_, rotation, t);
        fieldOfView = glm::mix(blendFromFieldOfView_, fieldOfView, t);
    }
    transform().SetPosition(position);
    transform().SetRotation(rotation);
    if (camera) camera->fieldOfView = fieldOfView;
}

}  // namespace wt
