#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Engine.h"

namespace wt {

class VirtualCamera;

// Sits beside a Camera and moves it, after every LateUpdate, to the live
// virtual camera of the loaded scenes. When the live camera changes it eases
// from where the camera was to the new one over `blendTime` instead of cutting.
class CameraBrain : public Component {
public:
    static void Reflect(TypeBuilder<CameraBrain>& t);

    VirtualCamera* live() const { return live_.get(); }
    bool blending() const { return blendElapsed_ < blendTime; }

    float blendTime = 0.0f;  // seconds of game time; 0 cuts

protected:
    void LateUpdate() override;

private:
    VirtualCamera* FindLive() const;

    Ref<VirtualCamera> live_;
    glm::vec3 blendFromPosition_{0.0f};
    glm::quat blendFromRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    float blendFromFieldOfView_ = 60.0f;
    float blendElapsed_ = 0.0f;
};

}  // namespace wt
