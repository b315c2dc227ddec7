#include "platform/render/CameraBrain.h"

#include "platform/render/Camera.h"
#include "platform/render/VirtualCamera.h"

namespace wt {

WT_REGISTER_COMPONENT(CameraBrain);

void CameraBrain::LateUpdate() {
    World& world = gameObject().world();
    std::vector<VirtualCamera*> cameras;
    for (const Scene& scene : world.scenes())
        for (GameObject* root : world.RootObjects(scene.handle))
            for (VirtualCamera* camera : root->GetComponentsInChildren<VirtualCamera>()) cameras.push_back(camera);
    VirtualCamera* live = VirtualCamera::Live(cameras);
    live_ = live;
    if (!live) return;
    const glm::vec3 position = live->DesiredPosition();
    transform().SetPosition(position);
    transform().SetRotation(live->DesiredRotation(position));
    if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = live->fieldOfView;
}

}  // namespace wt
