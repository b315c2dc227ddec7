/*
 * Checks the ownership flags read from the saved preferences and the delayed hiding of an object
 * after a purchase. The flag test writes preference keys directly and asks the static queries; the
 * hiding test steps a world and changes the time scale.
 */
#include "data/PlayerPrefKeys.h"
#include "platform/prefs/PrefsStore.h"
#include "purchases/MyIAPManager.h"
#include "support/PrefsFixture.h"

namespace washtown::testing {
namespace {

using Ownership = PrefsFixture;

TEST_F(Ownership, FlagsCountOnlyOneAndEverythingFollowsFromTheFourParts) {
    EXPECT_FALSE(MyIAPManager::UnlockedCoinsPack() || MyIAPManager::UnlockedRemoveAds() ||
                 MyIAPManager::UnlockedAllWeapons() || MyIAPManager::UnlockedAllVechiles() ||
                 MyIAPManager::UnlockedEverything());
    // A stored 2 does not count as owned: the flag has to be exactly 1.
    wt::PrefsStore::SetInt(PlayerPrefKeys::iap_RemoveAds, 2);
    EXPECT_FALSE(MyIAPManager::UnlockedRemoveAds());
    for (const char* key : {PlayerPrefKeys::iap_CoinsPack, PlayerPrefKeys::iap_RemoveAds,
                            PlayerPrefKeys::iap_UnlockAllWeapons}) {
        wt::PrefsStore::SetInt(key, 1);
        // Stays false after one, two and three of the parts; the fourth completes the set without
        // the key for everything being written.
        EXPECT_FALSE(MyIAPManager::UnlockedEverything()) << key;
    }
    wt::PrefsStore::SetInt(PlayerPrefKeys::iap_UnlockAllVehicles, 1);
    EXPECT_TRUE(MyIAPManager::UnlockedEverything());
}

TEST_F(Ownership, HideObjectWaitsGameTimeAndRunsTheActionFirst) {
    MyIAPManager& manager = world.CreateObject("IAP Manager").AddComponent<MyIAPManager>();
    wt::GameObject& panel = world.CreateObject("panel");
    bool ran = false;
    bool activeWhenRan = false;
    manager.HideObject(&panel, 0.5f, [&] {
        ran = true;
        activeWhenRan = panel.activeSelf();
    });
    wt::Time::SetTimeScale(0.0f);
    // Four times the delay passes while game time stands still, and none of it may count.
    Seconds(2.0f);
    EXPECT_TRUE(panel.activeSelf());
    wt::Time::SetTimeScale(1.0f);
    // 0.45 is just short of the delay of 0.5, and the next step takes it to 0.55.
    Seconds(0.45f);
    EXPECT_TRUE(panel.activeSelf());
    Seconds(0.1f);
    EXPECT_FALSE(panel.activeSelf());
    // activeWhenRan can only be true if the action saw the panel before it was hidden.
    EXPECT_TRUE(ran && activeWhenRan);

    // The action would set ran to false, so ran staying true shows that it is skipped along with
    // the hiding.
    manager.HideObject(nullptr, 0.0f, [&] { ran = false; });
    Seconds(0.1f);
    EXPECT_TRUE(ran) << "no object: nothing starts";
}

}  // namespace
}  // namespace washtown::testing
