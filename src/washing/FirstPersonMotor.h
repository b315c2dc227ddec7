#pragma once
#include "platform/engine/Engine.h"
#include "platform/physics/CharacterController.h"

namespace washtown {

class Easy_FPS_Input;

// The washing body: "Mouse X" turns the body, "Mouse Y" tilts the head (the
// camera object below it), "Horizontal"/"Vertical" walk it through its
// character controller, all read from the rig's input record.
class FirstPersonMotor : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<FirstPersonMotor>& t);

    wt::Ref<Easy_FPS_Input> input;                    // none: the one on this object
    wt::Ref<wt::CharacterController> characterController;  // none: the one on this object
    wt::Ref<wt::GameObject> head;                     // tilts up and down; carries the camera
    float lookSensitivity = 3.0f;  // degrees per unit of the look axes
    float walkSpeed = 3.0f;        // metres per second at full stick
    float minPitch = -80.0f;       // looking up
    float maxPitch = 80.0f;        // looking down

    float yaw() const { return yaw_; }
    // Turns the body to a heading in degrees; the look carries on from there.
    void SetWantedYaw(float degrees) { yaw_ = degrees; }
    float pitch() const { return pitch_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Look(float axisX, float axisY);
    void Walk(float horizontal, float vertical);

    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
};

}  // namespace washtown
