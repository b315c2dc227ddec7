/*
 * Works out whether a catalog item is locked and keeps its bought flag in the preferences store.
 * The store holds only the raw purchase flag, while the caller's `locked` holds the result after
 * defaults and bundles are applied.
 */
#include "data/CatalogLock.h"

#include "platform/prefs/PrefsStore.h"
#include "purchases/MyIAPManager.h"

namespace washtown {

// The tests short-circuit, so `kindBundleOwned` is called only when the first three fail; it is
// called without a null check and must point to a function.
bool CatalogLock::Unlocked(bool locked, bool unlockedByDefault, BundleFlag kindBundleOwned) {
    return !locked || unlockedByDefault || MyIAPManager::UnlockedEverything() || kindBundleOwned();
}

void CatalogLock::ReFresh(bool& locked, const std::string& key, bool unlockedByDefault, BundleFlag kindBundleOwned) {
    // Overwrites the previous folded value first, because `Unlocked` reads `locked` and an old
    // false would keep the item unlocked. A key never stored reads as 0, not bought.
    locked = wt::PrefsStore::GetInt(key, 0) == 0;
    locked = !Unlocked(locked, unlockedByDefault, kindBundleOwned);
}

void CatalogLock::SetBought(bool& locked, const std::string& key, bool bought, bool unlockedByDefault,
                            BundleFlag kindBundleOwned) {
    locked = !bought;
    wt::PrefsStore::SetInt(key, bought ? 1 : 0);
    // Selling back does not always lock: with `bought` false and `unlockedByDefault` true, the
    // store gets 0 but `locked` ends up false.
    locked = !Unlocked(locked, unlockedByDefault, kindBundleOwned);
}

}  // namespace washtown
