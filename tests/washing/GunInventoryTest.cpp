/*
 * Checks which washer an inventory puts in the hands, when it does so, and how switching behaves.
 * Build marks washers as bought, stores a selection and assembles a rig with four washers under a
 * container. The tests then let time pass, write input fields by hand through Press, and compare
 * two views of the result: Held reads the inventory's current script, Shown reads which washer
 * objects are active. Tests that build several racks must reset the store and the pointer list
 * before each Build.
 */
#include <set>
#include <vector>

#include "data/GameSettings.h"
#include "data/PlayerPrefKeys.h"
#include "platform/animation/Animator.h"
#include "platform/prefs/PrefsStore.h"
#include "support/PrefsFixture.h"
#include "washing/Easy_FPS_Input.h"
#include "washing/GunInventory.h"
#include "washing/GunScript.h"

namespace washtown::testing {
namespace {

// A rig carrying washers 1 to 4 of the shipped catalog; the unlocked ones
// are bought in the preferences, the input record is written by hand.
class GunRack : public PrefsFixture {
protected:
    // The settings instance is dropped on both sides of a test because Build writes the selected
    // washer into it, and that choice would otherwise reach the next test.
    GunRack() { GameSettings::ResetLoadedInstance(); }
    ~GunRack() override { GameSettings::ResetLoadedInstance(); }

    void Build(const std::set<int>& unlocked, int selected) {
        for (int id : unlocked) wt::PrefsStore::SetInt(PlayerPrefKeys::Weapon(id), 1);
        GameSettings::Instance()->Selections().weaponSelection.weaponID = selected;
        wt::GameObject& rig = world.CreateObject("Rig");
        // The rig stays inactive until the inventory knows its container and the washers have
        // their ids and animators. Activating it earlier would start it half wired.
        rig.SetActive(false);
        input = &rig.AddComponent<Easy_FPS_Input>();
        input->disableInputs = true;
        wt::GameObject& container = world.CreateObject("Weapons", &rig.transform());
        for (int id = 1; id <= 4; ++id) {
            wt::GameObject& washer = world.CreateObject("Washer " + std::to_string(id), &container.transform());
            washer.SetActive(false);
            GunScript& gun = washer.AddComponent<GunScript>();
            gun.washerId = id;
            gun.handsAnimator = &washer.AddComponent<wt::Animator>();
            guns.push_back(&gun);
        }
        inventory = &rig.AddComponent<GunInventory>();
        inventory->weaponsContainer = &container;
        rig.SetActive(true);
    }

    // The washer shown, or 0; -1 when more than one is.
    int Shown() const {
        // A second active washer turns the result to -1, and as -1 is not zero a third leaves it
        // there. With washers 2 and 3 active the value goes 0, 2, -1.
        int shown = 0;
        for (GunScript* gun : guns)
            if (gun->gameObject().activeSelf()) shown = shown ? -1 : gun->washerId;
        return shown;
    }
    // Reads currentGunScript rather than currentGun, because during a switch the two name
    // different washers. Returns 0 while nothing is held.
    int Held() const { return inventory->currentGunScript ? inventory->currentGunScript->washerId : 0; }

    void Press(bool scroll = false) {
        if (scroll) input->axis_MouseScrollWheel = 1.0f;
        else input->getKeyDown_UpArrow = true;
        // The input stays set for exactly one frame and is then cleared by hand, so one call
        // counts as one press.
        Frames(1);
        input->getKeyDown_UpArrow = false;
        input->axis_MouseScrollWheel = 0.0f;
    }

    Easy_FPS_Input* input = nullptr;
    GunInventory* inventory = nullptr;
    std::vector<GunScript*> guns;
};

TEST_F(GunRack, HoldsTheSelectedWasherAfterHalfASecondOrElseTheLastUnlockedOne) {
    struct Case {
        std::set<int> unlocked;
        int selected;
        int held;
    };
    // Washer 1 comes with each rack, so {2, 3} gives a rack of 1, 2 and 3. Selecting 4, which is
    // not bought, or 99, which does not exist, falls back to 3. With nothing bought, 1 is the last
    // one unlocked.
    for (const Case& c : {Case{{2, 3}, 2, 2}, Case{{2, 3}, 4, 3}, Case{{2, 3}, 99, 3}, Case{{}, 1, 1}}) {
        SCOPED_TRACE(c.selected);
        ResetStore();
        // These are raw pointers to the washers of the previous round, whose rig has been
        // destroyed. They must go before Build appends the new ones, or Shown would follow dead
        // objects.
        guns.clear();
        Build(c.unlocked, c.selected);
        // The two waits bracket the half second: nothing is held at 0.45 s, and the washer is
        // there at 0.55 s.
        Seconds(0.45f);
        EXPECT_EQ(Held(), 0);
        EXPECT_EQ(Shown(), 0);
        Seconds(0.1f);
        EXPECT_EQ(Held(), c.held);
        EXPECT_EQ(Shown(), c.held);
        EXPECT_EQ(inventory->currentGunScript->input.get(), input);
        world.Destroy(inventory->gameObject());
    }
}

// The default washer is always unlocked, so a rack without it is empty:
// here it carries only a washer the catalog does not know.
TEST_F(GunRack, AnEmptyInventorySaysSoAndHoldsNothing) {
    wt::GameObject& rig = world.CreateObject("Rig");
    rig.SetActive(false);
    wt::GameObject& container = world.CreateObject("Weapons", &rig.transform());
    // The script sits on the container itself, and its id of 99 is what the expected log text
    // complains about.
    container.AddComponent<GunScript>().washerId = 99;
    inventory = &rig.AddComponent<GunInventory>();
    inventory->weaponsContainer = &container;
    rig.SetActive(true);
    Seconds(1.0f);
    EXPECT_TRUE(log.ContainsText("which the washer catalog does not list"));
    EXPECT_TRUE(log.Contains(wt::LogLevel::Info, "No guns in the inventory"));
    EXPECT_FALSE(inventory->currentGun);
    EXPECT_TRUE(inventory->gunsIHave.empty());
}

// Each press comes `after` seconds from the start; the first washer is drawn at 0.5 s.
TEST_F(GunRack, SwitchesWrapAndWaitForTheCooldownAndForShiftToBeLetGo) {
    struct Case {
        const char* what;
        std::set<int> unlocked;
        int selected;
        float after;
        bool shift;
        bool scroll;
        int held;
    };
    // The waits of 1.1 s and 1.3 s lie on either side of the 1.2 s cooldown, so the same press is
    // ignored in one case and obeyed in the other.
    const Case cases[] = {
        {"up after the cooldown moves on", {2, 3}, 1, 1.3f, false, false, 2},
        {"the scroll wheel moves on too", {2, 3}, 1, 1.3f, false, true, 2},
        {"the third wraps to the first", {2, 3}, 3, 1.3f, false, false, 1},
        {"within 1.2 s nothing happens", {2, 3}, 1, 1.1f, false, false, 1},
        {"left shift held blocks it", {2, 3}, 1, 1.3f, true, false, 1},
        {"a single washer stays in the hands", {}, 1, 1.3f, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetStore();
        guns.clear();
        Build(c.unlocked, c.selected);
        Seconds(c.after);
        // Press does not touch this field, so shift stays down for the whole press and the wait
        // after it.
        input->getKey_LeftShift = c.shift;
        Press(c.scroll);
        // Long enough for a switch to finish: the old washer is still held 0.75 s after the press,
        // and the new one is in the hands 0.1 s later.
        Seconds(0.9f);
        EXPECT_EQ(Held(), c.held);
        EXPECT_EQ(Shown(), c.held);
        // Switching changes what is held, while the stored selection stays as Build wrote it.
        EXPECT_EQ(GameSettings::Instance()->Selections().weaponSelection.weaponID, c.selected);
        world.Destroy(inventory->gameObject());
    }
}

TEST_F(GunRack, TheOldWasherStaysInHandLoweredForTheSwitch) {
    Build({2}, 1);
    Seconds(1.3f);
    Press();
    // The inventory already points at the next washer here, while the script, and with it the
    // washer in view, is still the old one.
    EXPECT_EQ(inventory->currentGun->washerId, 2);
    EXPECT_EQ(Held(), 1);
    EXPECT_EQ(Shown(), 1);
    EXPECT_TRUE(guns[0]->handsAnimator->GetBool("changingWeapon"));
    Seconds(0.75f);
    EXPECT_EQ(Held(), 1);
    Seconds(0.1f);
    EXPECT_EQ(Held(), 2);
    EXPECT_EQ(Shown(), 2);
    EXPECT_FALSE(guns[1]->handsAnimator->GetBool("changingWeapon"));
}

TEST_F(GunRack, ModeMessagesShowAndHideTheHeldWasher) {
    Build({2}, 2);
    // Past the draw at 0.5 s, so there is a held washer to hide and show.
    Seconds(0.6f);
    inventory->gameObject().SendMessage("SM_DisableGun");
    EXPECT_EQ(Shown(), 0);
    inventory->gameObject().SendMessage("SM_EnableGun");
    EXPECT_EQ(Shown(), 2);
}

}  // namespace
}  // namespace washtown::testing
