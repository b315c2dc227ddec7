#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Engine.h"

namespace wt {

// A camera placement the CameraBrain may adopt: it follows a target at an
// offset and looks at another. The live one is the active virtual camera of
// the highest priority; among equals, the one enabled last.
class VirtualCamera : public Component {
public:
    static void Reflect(TypeBuilder<VirtualCamera>& t);

    int priority = 10;
    Ref<GameObject> follow;
    glm::vec3 followOffset{0.0f, 2.0f, -5.0f};
    bool offsetInTargetSpace = true;  // the offset turns with the target
    Ref<GameObject> lookAt;
    float fieldOfView = 60.0f;

    // Called by the brain on the live camera each frame before it reads the
    // pose: rigs that move on their own (a spring arm, a chase camera) move here.
    virtual void Aim(float /*deltaTime*/) {}
    // Where the camera goes this frame: follows and aims from its own object otherwise.
    virtual glm::vec3 DesiredPosition() const;
    virtual glm::quat DesiredRotation(const glm::vec3& from) const;

    std::uint64_t activationStamp() const { return activationStamp_; }
    // The live one among `cameras` (active and enabled only), or null.
    static VirtualCamera* Live(const std::vector<VirtualCamera*>& cameras);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t activationStamp_ = 0;
};

}  // namespace wt
