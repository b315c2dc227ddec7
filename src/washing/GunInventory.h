#pragma once
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"

namespace washtown {

class Easy_FPS_Input;
class GunScript;

// The washers the first-person rig carries: the unlocked ones below the
// weapons container, in hierarchy order. Half a second after creation it
// holds the washer picked in the menus; Up (the change-washer button) or
// the scroll wheel then moves on to the next one, wrapping, at most once
// every 1.2 seconds and never while left Shift is held. A change lowers the
// old washer's hands for 0.8 seconds before the new washer comes up.
class GunInventory : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<GunInventory>& t);

    static constexpr float kFirstSpawnDelay = 0.5f;
    static constexpr float kSwitchDuration = 0.8f;
    static constexpr float kSwitchCooldown = 1.2f;

    // Named messages of the controller manager: show or hide the held washer.
    void SM_EnableGun();
    void SM_DisableGun();
    void DeadMethod();

    wt::Ref<Easy_FPS_Input> input;
    wt::Ref<GunScript> currentGun;  // held, or being switched to
    wt::Ref<wt::Animator> currentHAndsAnimator;
    int currentGunCounter = 0;
    std::vector<wt::Ref<GunScript>> gunsIHave;
    float switchWeaponCooldown = 0.0f;  // seconds since the last switch
    wt::Ref<GunScript> currentGunScript;  // the washer whose switch has completed
    wt::Ref<wt::GameObject> weaponsContainer;
    wt::Ref<wt::AudioSource> weaponChanging;

protected:
    void Awake() override;
    void Update() override;

private:
    void CollectUnlockedGuns();
    bool SwitchRequested() const;
    GunScript* GunAt(int counter) const;
    void MakeHeld(GunScript& gun);
    wt::Routine C_FirstSpawn();
    wt::Routine C_Switch();
};

}  // namespace washtown
