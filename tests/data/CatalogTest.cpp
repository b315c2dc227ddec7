/*
 * Decides whether vehicles and washers are locked, using flags in the preference store. ReFresh
 * works out the lock from the item's own flag, the bundle flags and the unlocked-by-default
 * setting, while Lock and UnLock write the item's flag and update the lock with it. The tests
 * build items in memory and write or read the store directly.
 */
#include "data/PlayerPrefKeys.h"
#include "data/VehicleDetails.h"
#include "data/WeaponsDetails.h"
#include "platform/prefs/PrefsStore.h"
#include "support/PrefsFixture.h"

namespace washtown::testing {
namespace {

using Catalogs = PrefsFixture;

VehicleInfo Vehicle(int id, bool byDefault = false) {
    VehicleInfo info;
    info.id = id;
    info.unlockedByDefault = byDefault;
    return info;
}

WeaponInfo Washer(int id) {
    WeaponInfo info;
    info.id = id;
    return info;
}

TEST_F(Catalogs, BoughtFlagCountsWhenNotZero) {
    struct Case {
        int stored;
        bool locked;
    };
    // Any value except 0 counts as bought, negative ones included.
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{-1, false}}) {
        wt::PrefsStore::SetInt(PlayerPrefKeys::Vehicle(3), c.stored);
        VehicleInfo info = Vehicle(3);
        info.ReFresh();
        EXPECT_EQ(info.locked, c.locked) << "stored " << c.stored;
    }
}

TEST_F(Catalogs, UnlockedByDefaultSurvivesLockAndNeedsNoKey) {
    VehicleInfo info = Vehicle(9, true);
    info.ReFresh();
    EXPECT_FALSE(info.locked);
    EXPECT_FALSE(wt::PrefsStore::HasKey(PlayerPrefKeys::Vehicle(9)));
    info.Lock();
    EXPECT_FALSE(info.locked);
    // The fallback of -5 tells a stored 0 from a missing key: Lock did write the flag, although
    // the item stays unlocked.
    EXPECT_EQ(wt::PrefsStore::GetInt(PlayerPrefKeys::Vehicle(9), -5), 0);
}

TEST_F(Catalogs, UnlockAndLockStoreTheFlag) {
    WeaponInfo washer = Washer(4);
    washer.UnLock();
    EXPECT_FALSE(washer.locked);
    EXPECT_EQ(wt::PrefsStore::GetInt(PlayerPrefKeys::Weapon(4), 0), 1);
    washer.Lock();
    EXPECT_TRUE(washer.locked);
    // The fallback is the opposite of the expected value, here and after UnLock, so a missing key
    // cannot pass.
    EXPECT_EQ(wt::PrefsStore::GetInt(PlayerPrefKeys::Weapon(4), 1), 0);
}

TEST_F(Catalogs, BundlesUnlockTheirOwnKindOrEverything) {
    struct Case {
        const char* bundle;
        bool vehicleUnlocked;
        bool washerUnlocked;
    };
    for (const Case c : {Case{PlayerPrefKeys::iap_UnlockAllVehicles, true, false},
                         Case{PlayerPrefKeys::iap_UnlockAllWeapons, false, true},
                         Case{PlayerPrefKeys::iap_UnlockEverything, true, true}}) {
        // A bundle flag left from the row before would unlock the other kind as well.
        ResetStore();
        wt::PrefsStore::SetInt(c.bundle, 1);
        // Both items have id 2, so only their kind can tell them apart.
        VehicleInfo vehicle = Vehicle(2);
        WeaponInfo washer = Washer(2);
        vehicle.ReFresh();
        washer.ReFresh();
        EXPECT_EQ(!vehicle.locked, c.vehicleUnlocked) << c.bundle;
        EXPECT_EQ(!washer.locked, c.washerUnlocked) << c.bundle;
    }
}

TEST_F(Catalogs, EntriesSharingAnIdShareOneFlagAndStatsAreFractions) {
    VehicleDetails details;
    details.details = {Vehicle(7), Vehicle(7)};
    details.details[0].UnLock();
    // The second entry learns of the change only here, when it reads the flag both share.
    details.ReFresh();
    EXPECT_FALSE(details.details[1].locked);
    details.details[0].speed = 45.0f;
    // The stat is out of 100: 45 gives 0.45.
    EXPECT_FLOAT_EQ(details.details[0].SpeedPrecentage(), 0.45f);
}

}  // namespace
}  // namespace washtown::testing
