/*
 * Keeps the list of usable washers and carries out changes between them. Awake builds the list
 * before it starts the first-spawn routine; that routine and Update both just choose
 * currentGunCounter and then start C_Switch, which does the actual change. During a change
 * currentGun already names the incoming washer, while currentGunScript and the hands animator stay
 * with the outgoing one until MakeHeld runs.
 */
#include "washing/GunInventory.h"

#include <string>

#include "data/GameSettings.h"
#include "platform/engine/Reflection.h"
#include "washing/Easy_FPS_Input.h"
#include "washing/GunScript.h"

namespace washtown {

WT_REGISTER_COMPONENT(GunInventory);

void GunInventory::Reflect(wt::TypeBuilder<GunInventory>& t) {
    t.Field("input", &GunInventory::input)
        .Field("currentGun", &GunInventory::currentGun)
        .Field("currentHAndsAnimator", &GunInventory::currentHAndsAnimator)
        .Field("currentGunCounter", &GunInventory::currentGunCounter)
        .Field("gunsIHave", &GunInventory::gunsIHave)
        .Field("switchWeaponCooldown", &GunInventory::switchWeaponCooldown)
        .Field("currentGunScript", &GunInventory::currentGunScript)
        .Field("weaponsContainer", &GunInventory::weaponsContainer)
        .Field("weaponChanging", &GunInventory::weaponChanging)
        .Method("SM_EnableGun", &GunInventory::SM_EnableGun)
        .Method("SM_DisableGun", &GunInventory::SM_DisableGun)
        .Method("DeadMethod", &GunInventory::DeadMethod);
}

void GunInventory::Awake() {
    // Assigned without a test, so a reference set earlier is replaced by the record on this
    // object.
    input = GetComponent<Easy_FPS_Input>();
    CollectUnlockedGuns();
    StartRoutine(C_FirstSpawn());
    if (gunsIHave.empty()) wt::Log::Info("No guns in the inventory");
}

// A washer the catalog does not know stays out, as a locked one does.
void GunInventory::CollectUnlockedGuns() {
    gunsIHave.clear();
    if (!weaponsContainer) return;
    GameSettings* settings = GameSettings::Instance();
    for (GunScript* gun : weaponsContainer->GetComponentsInChildren<GunScript>(true)) {
        const WeaponInfo* info = settings ? settings->WeaponsDetails().Find(gun->washerId) : nullptr;
        if (!info)
            wt::Log::Warning("GunInventory: washer '" + gun->gameObject().name() + "' has id " + std::to_string(gun->washerId) +
                             ", which the washer catalog does not list");
        // A washer without a catalog entry, or with no settings to look in, counts as locked.
        gun->unlocked = info && !info->locked;
        if (gun->unlocked) gunsIHave.emplace_back(gun);
    }
}

void GunInventory::Update() {
    // Counting starts at zero, so the first request is accepted only after 1.2 seconds of updates,
    // later than the 0.5 second first spawn. The cooldown also outlasts the 0.8 second change, so
    // one change ends before the next begins.
    switchWeaponCooldown += wt::Time::deltaTime();
    if (!SwitchRequested()) return;
    switchWeaponCooldown = 0.0f;
    // SwitchRequested has made sure of at least two washers, so the modulo never divides by zero.
    // With three washers, counter 2 goes to 3 % 3 = 0.
    currentGunCounter = (currentGunCounter + 1) % static_cast<int>(gunsIHave.size());
    StartRoutine(C_Switch());
}

// With a single washer there is nothing to change to: asking again would only
// lower and hide the one being held.
bool GunInventory::SwitchRequested() const {
    if (switchWeaponCooldown <= kSwitchCooldown || !input || input->getKey_LeftShift) return false;
    if (!input->getKeyDown_UpArrow && input->axis_MouseScrollWheel <= 0.0f) return false;
    return gunsIHave.size() > 1;
}

GunScript* GunInventory::GunAt(int counter) const {
    if (counter < 0 || counter >= static_cast<int>(gunsIHave.size())) return nullptr;
    return gunsIHave[static_cast<std::size_t>(counter)].get();
}

void GunInventory::MakeHeld(GunScript& gun) {
    currentGunScript = &gun;
    currentHAndsAnimator = gun.handsAnimator;
    gun.gameObject().SetActive(true);
}

// Without a match the counter ends on the last unlocked washer, which is then shown.
wt::Routine GunInventory::C_FirstSpawn() {
    co_await wt::WaitForSeconds{kFirstSpawnDelay};
    if (gunsIHave.empty()) co_return;
    GameSettings* settings = GameSettings::Instance();
    const int selected = settings ? settings->Selections().weaponSelection.weaponID : 0;
    // Starting at -1 makes the counter equal the index of the washer being looked at: with ids 4,
    // 7, 9 and 7 selected, the loop stops at 1.
    currentGunCounter = -1;
    for (const wt::Ref<GunScript>& gun : gunsIHave) {
        ++currentGunCounter;
        if (gun && gun->washerId == selected) break;
        wt::Log::Info("Gun ID: " + std::to_string(currentGunCounter));
    }
    StartRoutine(C_Switch());
}

wt::Routine GunInventory::C_Switch() {
    if (weaponChanging) weaponChanging->Play();
    const wt::Ref<GunScript> next = GunAt(currentGunCounter);
    if (!currentGun) {
        wt::Log::Info("1st time: " + std::to_string(currentGunCounter));
        currentGun = next;
        if (next) {
            // Switched off first, so that MakeHeld's activation is a change from inactive to
            // active even for a washer the scene left on.
            next->gameObject().SetActive(false);
            MakeHeld(*next);
        } else {
            wt::Log::Info("GUN NOT FOUND: " + std::to_string(currentGunCounter));
        }
    } else {
        // Kept before currentGun is overwritten, as the old washer is hidden only after the wait.
        const wt::Ref<wt::GameObject> toHide = &currentGun->gameObject();
        currentGun = next;
        if (next) {
            // Nothing here clears this flag again; GunScript::OnEnable does, when a washer using
            // the animator is next enabled.
            if (currentHAndsAnimator) currentHAndsAnimator->SetBool("changingWeapon", true);
            co_await wt::WaitForSeconds{kSwitchDuration};
            // Tested again because a washer may have been destroyed during the wait, as DeadMethod
            // can do.
            if (next) MakeHeld(*next);
            if (toHide) toHide->SetActive(false);
        } else {
            wt::Log::Info("GUN NOT FOUND: " + std::to_string(currentGunCounter));
        }
    }
    // The held washer gets the input record only once it is up; HeldWasherMotion reads it from
    // there for the walking sway.
    if (currentGun && currentGunScript) currentGunScript->input = input;
}

void GunInventory::SM_EnableGun() {
    if (currentGun) currentGun->gameObject().SetActive(true);
}

void GunInventory::SM_DisableGun() {
    if (currentGun) currentGun->gameObject().SetActive(false);
}

void GunInventory::DeadMethod() {
    wt::World& world = gameObject().world();
    if (currentGun) world.Destroy(*currentGun);
    world.Destroy(*this);
}

}  // namespace washtown
