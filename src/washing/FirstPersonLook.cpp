/*
 * Turns mouse movement into a first-person view: yaw goes on this object, pitch on the head. Both
 * angles are accumulated in private fields and written out every Update, so a rotation set
 * directly on the transform is overwritten; SetWantedYaw changes the yaw lastingly.
 */
#include "washing/FirstPersonLook.h"

#include <algorithm>

#include "platform/engine/Reflection.h"
#include "washing/Easy_FPS_Input.h"

namespace washtown {

WT_REGISTER_COMPONENT(FirstPersonLook);

void FirstPersonLook::Reflect(wt::TypeBuilder<FirstPersonLook>& t) {
    t.Field("input", &FirstPersonLook::input)
        .Field("head", &FirstPersonLook::head)
        .Field("lookSensitivity", &FirstPersonLook::lookSensitivity)
        .Field("minPitch", &FirstPersonLook::minPitch)
        .Field("maxPitch", &FirstPersonLook::maxPitch)
        .Method("SetWantedYaw", &FirstPersonLook::SetWantedYaw);
}

void FirstPersonLook::SetWantedYaw(float yaw) {
    wantedYaw_ = yaw;
    // Tells Start to keep this yaw if it was set before the first frame.
    yawWritten_ = true;
}

void FirstPersonLook::Awake() {
    if (!input) input = GetComponent<Easy_FPS_Input>();
    if (!input) wt::Log::Warning("FirstPersonLook: no input record on " + gameObject().name());
}

// On the first frame, not on creation: a scene places a prefab's rig after building it.
void FirstPersonLook::Start() {
    if (!yawWritten_) wantedYaw_ = transform().localEulerAngles().y;
    if (head) wantedPitch_ = head->transform().localEulerAngles().x;
    // Brings the angle into a signed range before Update clamps it: 350 becomes -10.
    if (wantedPitch_ > 180.0f) wantedPitch_ -= 360.0f;
}

void FirstPersonLook::Update() {
    if (input) {
        wantedYaw_ += input->axis_MouseX * lookSensitivity;
        wantedPitch_ -= input->axis_MouseY * lookSensitivity;
    }
    // Only pitch is limited; yaw may grow past a full turn.
    wantedPitch_ = std::clamp(wantedPitch_, minPitch, maxPitch);
    transform().SetLocalEulerAngles({0.0f, wantedYaw_, 0.0f});
    if (head) head->transform().SetLocalEulerAngles({wantedPitch_, 0.0f, 0.0f});
}

}  // namespace washtown
