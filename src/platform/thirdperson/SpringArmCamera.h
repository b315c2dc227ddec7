#pragma once
#include "platform/render/VirtualCamera.h"

namespace wt {

// The third-person follow camera: it hangs behind its target (the character's
// camera target, which the controller turns) on an arm that shortens when a
// wall comes between, so the lens never ends up inside it.
class SpringArmCamera : public VirtualCamera {
public:
    static void Reflect(TypeBuilder<SpringArmCamera>& t);

    void Aim(float deltaTime) override;

    Ref<GameObject> target;
    float armLength = 4.0f;
    glm::vec3 shoulderOffset{0.6f, 0.2f, 0.0f};  // in the target's axes
    float wallMargin = 0.25f;
    float returnSpeed = 6.0f;  // per second, the arm growing back once the wall is gone

private:
    float length_ = -1.0f;  // the arm as it stands; below 0 before the first frame
};

}  // namespace wt
