/*
 * Runs one washer while it is enabled: every update in the power-washing style copies the
 * controller manager's fire toggle to the nozzle and to the spray sound. Disabling the washer
 * stops both, since no further update would do it.
 */
#include "washing/GunScript.h"

#include "gameplay/ControllerManager.h"
#include "platform/engine/Reflection.h"
#include "washing/Easy_FPS_Input.h"
#include "washing/Shower.h"

namespace washtown {

WT_REGISTER_COMPONENT(GunScript);

void GunScript::Reflect(wt::TypeBuilder<GunScript>& t) {
    t.Field("id", &GunScript::washerId)
        .Field("unlocked", &GunScript::unlocked)
        .Field("input", &GunScript::input)
        .Field("handsAnimator", &GunScript::handsAnimator)
        .Field("currentStyle", &GunScript::currentStyle)
        .Field("weaponCamera", &GunScript::weaponCamera)
        .Field("shower", &GunScript::shower)
        .Field("spray_sound_source", &GunScript::spray_sound_source);
}

void GunScript::Awake() {
    if (!weaponCamera) weaponCamera = GetComponentInParent<wt::Camera>(true);
}

// A washer being drawn comes up from wherever the last change left its hands.
void GunScript::OnEnable() {
    if (handsAnimator) handsAnimator->SetBool("changingWeapon", false);
}

void GunScript::Update() {
    if (currentStyle == GunStyles::PowerWahsing) PowerWashing();
}

void GunScript::PowerWashing() {
    // Without a controller manager the washer counts as not firing, so nozzle and sound are
    // switched off rather than left as they were.
    const bool fire = ControllerManager::instance && ControllerManager::instance->toggleFire;
    if (shower) {
        shower->fpsCamera = weaponCamera;
        shower->fire = fire;
    }
    if (!spray_sound_source) return;
    // Play is called only while the source is silent, so a toggle that stays on does not start the
    // sound anew each frame.
    if (!fire) spray_sound_source->Stop();
    else if (!spray_sound_source->isPlaying()) spray_sound_source->Play();
}

// A washer put away stops spraying with it.
void GunScript::OnDisable() {
    if (shower) shower->fire = false;
    if (spray_sound_source) spray_sound_source->Stop();
}

}  // namespace washtown
