#pragma once
#include "platform/engine/Engine.h"

namespace wt {
class Rigidbody;
}

namespace washtown {

// Spins its body about the vertical axis while the pointer drags sideways,
// without drag while the finger moves; the stored drag slows it once the
// finger stops or lifts.
class Rotation : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<Rotation>& t);

    wt::Ref<wt::Rigidbody> rb;
    float angularDrag = 0.0f;
    glm::vec3 prevMousePos{0.0f};
    int direction = 0;
    float force = 10.0f;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void RestoreDrag() const;
};

}  // namespace washtown
