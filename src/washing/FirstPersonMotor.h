#pragma once
#include "platform/engine/Engine.h"
#include "platform/physics/CharacterController.h"

namespace washtown {

class Easy_FPS_Input;

// The washing body's walk: "Horizontal"/"Vertical" from the rig's input
// record move it through its character controller along the way it faces.
class FirstPersonMotor : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<FirstPersonMotor>& t);

    wt::Ref<Easy_FPS_Input> input;                          // none: the one on this object
    wt::Ref<wt::CharacterController> characterController;  // none: the one on this object
    float walkSpeed = 3.0f;                                 // metres per second at full stick

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace washtown
