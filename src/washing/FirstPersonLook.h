#pragma once
#include "platform/engine/Engine.h"

namespace washtown {

class Easy_FPS_Input;

// The first-person look: "Mouse X" turns the rig, "Mouse Y" tilts the head
// (the camera object below it), both read from the rig's input record. The
// wanted yaw is writable, so whoever places the rig (a mode switch, a washing
// spot) also sets the way it faces; until someone does, the rig starts from
// the pose the scene gave it.
class FirstPersonLook : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<FirstPersonLook>& t);

    wt::Ref<Easy_FPS_Input> input;  // none: the one on this object
    wt::Ref<wt::GameObject> head;   // tilts up and down; carries the camera
    float lookSensitivity = 3.0f;   // degrees per unit of the look axes
    float minPitch = -80.0f;        // looking up
    float maxPitch = 80.0f;         // looking down

    // Degrees about the vertical; the rig turns to it on its next frame.
    void SetWantedYaw(float yaw);
    float yaw() const { return wantedYaw_; }
    float pitch() const { return wantedPitch_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    float wantedYaw_ = 0.0f;
    float wantedPitch_ = 0.0f;
    bool yawWritten_ = false;
};

}  // namespace washtown
