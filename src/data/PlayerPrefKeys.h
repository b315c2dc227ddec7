/*
 * Gathers the names under which progress, purchases and settings are kept in the preferences
 * store. The string, not the constant's name, is what identifies a stored value, so changing one
 * makes values already saved under the old key unreachable.
 */
#pragma once
#include <string>

namespace washtown {

// Every fixed key of the preferences store. Per-item keys are a prefix and
// the item's decimal id: "Level_3", "Vehicle_2", "Weapon_5".
struct PlayerPrefKeys {
    // VirtualCurrency reads and writes the coin balance under this key.
    static constexpr const char* Coin = "Coin";
    static constexpr const char* ConsentShown = "ConsentShown";
    static constexpr const char* TutorialCompleted = "TutorialCompleted";
    static constexpr const char* playedLevelIndex = "playedLevelIndex";
    static constexpr const char* completedLevelIndex = "completedLevelIndex";
    // The constants in this group start with a lower-case iap_, the stored strings with IAP_.
    static constexpr const char* iap_CoinsPack = "IAP_CoinsPack";
    static constexpr const char* iap_RemoveAds = "IAP_RemoveAds";
    static constexpr const char* iap_UnlockAllWeapons = "IAP_UnlockAllWeapons";
    static constexpr const char* iap_UnlockAllVehicles = "IAP_UnlockAllVehicles";
    static constexpr const char* iap_UnlockEverything = "IAP_UnlockEverything";

    static constexpr const char* NonPersonalisedAds = "npa";
    static constexpr const char* LastReward = "LastReward";
    static constexpr const char* LastRewardTime = "LastRewardTime";
    static constexpr const char* DebugTime = "DebugTime";
    static constexpr const char* SprayHintSeen = "SprayHintSeen";  // 1 once the player has sprayed

    // The id becomes part of the key, so giving an existing item a new id separates it from what
    // the player has saved; renumbering vehicle 2 to 7 would look up "Vehicle_7" instead of
    // "Vehicle_2".
    static std::string Level(int missionId) { return "Level_" + std::to_string(missionId); }
    // Holds the bought flag that CatalogLock reads, where 0 or no entry means not bought.
    static std::string Vehicle(int vehicleId) { return "Vehicle_" + std::to_string(vehicleId); }
    static std::string Weapon(int weaponId) { return "Weapon_" + std::to_string(weaponId); }
};

}  // namespace washtown
