#pragma once
#include "platform/engine/Engine.h"
#include "platform/physics/CharacterController.h"

namespace washtown {

class Easy_FPS_Input;

// The washing body's walk: "Horizontal"/"Vertical" from the rig's input
// record move it through its character controller along the way it faces.
// Jump leaves the ground; crouching lowers the head, to wash low down.
class FirstPersonMotor : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<FirstPersonMotor>& t);

    wt::Ref<Easy_FPS_Input> input;                          // none: the one on this object
    wt::Ref<wt::CharacterController> characterController;  // none: the one on this object
    wt::Ref<wt::GameObject> head;                           // lowered while crouching; none: no crouch
    float walkSpeed = 3.0f;                                 // metres per second at full stick
    float jumpSpeed = 4.0f;                                 // upward metres per second leaving the ground
    float crouchDrop = 0.7f;                                // metres the head goes down
    float crouchSpeed = 3.5f;                               // metres per second it moves down or up

protected:
    void Awake() override;
    void Update() override;

private:
    void Walk();
    void Crouch();

    float standingHeadHeight_ = 0.0f;
};

}  // namespace washtown
