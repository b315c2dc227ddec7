#include "platform/render/CameraBrain.h"

#include "platform/engine/EnabledList.h"
#include "platform/engine/Reflection.h"
#include "platform/render/Camera.h"
#include "platform/render/VirtualCamera.h"

namespace wt {

WT_REGISTER_COMPONENT(CameraBrain);

void CameraBrain::LateUpdate() {
    VirtualCamera* live = VirtualCamera::Live(EnabledList<VirtualCamera>::Of(gameObject().world()).items());
    live_ = live;
    if (!live) return;
    const glm::vec3 position = live->DesiredPosition();
    transform().SetPosition(position);
    transform().SetRotation(live->DesiredRotation(position));
    if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = live->fieldOfView;
}

}  // namespace wt
