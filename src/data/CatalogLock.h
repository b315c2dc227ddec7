#pragma once
#include <string>

namespace washtown::CatalogLock {

using BundleFlag = bool (*)();

// The lock rule shared by vehicles and washers: an item is unlocked when it
// is not locked, when it is unlocked by default, when the everything bundle
// is owned, or when its own kind's bundle is owned; tested in that order.
bool Unlocked(bool locked, bool unlockedByDefault, BundleFlag kindBundleOwned);

// `locked` from the bought flag under `key` (bought when not zero), then folded with the rule.
void ReFresh(bool& locked, const std::string& key, bool unlockedByDefault, BundleFlag kindBundleOwned);
// Stores the bought flag (1 or 0), then folds the rule again.
void SetBought(bool& locked, const std::string& key, bool bought, bool unlockedByDefault, BundleFlag kindBundleOwned);

}  // namespace washtown::CatalogLock
