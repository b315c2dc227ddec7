#pragma once
#include <string_view>

namespace washtown {

// One analytics event as the screens raise it: the recorded name is
// scene + eventLog + the decimal integer passed along (0 by default).
struct AnalyticsEventName {
    std::string_view scene;
    std::string_view eventLog;
};

// The game's catalogue of analytics events, by screen.
namespace AnalyticsEvents {

namespace MainMenu {
inline constexpr AnalyticsEventName Open{"MainMenu_", "Open_"};  // a theme (mode) button
inline constexpr AnalyticsEventName StoreClick{"MainMenu_", "Store_Click_"};
inline constexpr AnalyticsEventName ModeClick{"MainMenu_", "Mode_Click_"};
inline constexpr AnalyticsEventName InventoryClick{"MainMenu_", "Inventory_Click_"};
inline constexpr AnalyticsEventName RateUsClick{"MainMenu_", "RateUs_Click_"};
inline constexpr AnalyticsEventName PrivacyClick{"MainMenu_", "Privacy_Click_"};
inline constexpr AnalyticsEventName MoreGamesClick{"MainMenu_", "MoreGames_Click_"};
inline constexpr AnalyticsEventName RemoveAdsClick{"MainMenu_", "RemoveAds_Click_"};
inline constexpr AnalyticsEventName PlayClick{"MainMenu_", "Play_Click_"};
inline constexpr AnalyticsEventName ExitClick{"MainMenu_", "Exit_Click_"};
inline constexpr AnalyticsEventName ExitOpen{"MainMenu_", "Exit_Open_"};
}  // namespace MainMenu

namespace Exit {
inline constexpr AnalyticsEventName NoClick{"Exit_", "No_Click_"};
inline constexpr AnalyticsEventName YesClick{"Exit_", "Yes_Click_"};
}  // namespace Exit

namespace Inventory {
inline constexpr AnalyticsEventName Open{"Inventory_", "Open_"};
inline constexpr AnalyticsEventName CarClick{"Inventory_", "Car_Click_"};
inline constexpr AnalyticsEventName GunClick{"Inventory_", "Gun_Click_"};
inline constexpr AnalyticsEventName FreeCashClick{"Inventory_", "FreeCash_Click_"};
inline constexpr AnalyticsEventName UnlockedCar{"Inventory_", "Unlocked_Car_"};  // with the vehicle's id
inline constexpr AnalyticsEventName UnlockedGun{"Inventory_", "Unlocked_Gun_"};  // with the washer's id
inline constexpr AnalyticsEventName BackClick{"Inventory_", "Back_Click_"};
}  // namespace Inventory

namespace Store {
inline constexpr AnalyticsEventName Open{"Store_", "Open_"};
inline constexpr AnalyticsEventName BackClick{"Store_", "Back_Click_"};
inline constexpr AnalyticsEventName CoinsPackClick{"Store_", "IAP_CoinsPack_Click_"};
inline constexpr AnalyticsEventName RemoveAdsClick{"Store_", "IAP_RemoveAds_Click_"};
inline constexpr AnalyticsEventName AllGunsClick{"Store_", "IAP_AllGuns_Click_"};
inline constexpr AnalyticsEventName AllCarsClick{"Store_", "IAP_AllCars_Click_"};
inline constexpr AnalyticsEventName CoinsPackPurchased{"Store_", "IAP_CoinsPack_Purchased_"};
inline constexpr AnalyticsEventName RemoveAdsPurchased{"Store_", "IAP_RemoveAds_Purchased_"};
inline constexpr AnalyticsEventName AllGunsPurchased{"Store_", "IAP_AllGuns_Purchased_"};
inline constexpr AnalyticsEventName AllCarsPurchased{"Store_", "IAP_AllCars_Purchased_"};
inline constexpr AnalyticsEventName UnlockEverythingPurchased{"Store_", "IAP_UnlockEverything_Purchased_"};
}  // namespace Store

namespace OfferDialogs {
inline constexpr AnalyticsEventName UnlockAllCarsOpen{"UnlockAllCars_", "PopupOpen_"};
inline constexpr AnalyticsEventName UnlockAllGunsOpen{"UnlockAllguns_", "PopupOpen_"};
inline constexpr AnalyticsEventName UnlockEverythingOpen{"UnlockEverything_", "PopupOpen_"};
}  // namespace OfferDialogs

namespace NotEnoughCash {
inline constexpr AnalyticsEventName Open{"NotEnoughCash_", "Open_"};
inline constexpr AnalyticsEventName StoreClick{"NotEnoughCash_", "Store_Click_"};
inline constexpr AnalyticsEventName FreeCashClick{"NotEnoughCash_", "FreeCash_Click_"};
inline constexpr AnalyticsEventName CrossClick{"NotEnoughCash_", "Cross_Click_"};
}  // namespace NotEnoughCash

namespace Session {
inline constexpr AnalyticsEventName SelectedGun{"Inventory_", "Gun_"};  // with the selected washer's id
inline constexpr AnalyticsEventName SelectedCar{"Inventory_", "Car_"};  // with the selected vehicle's id
inline constexpr std::string_view kLevel = "Level_";                      // after the mode prefix
inline constexpr std::string_view kWin = "Win_";                          // before the mode prefix

// The mode prefix of a theme number; other numbers have none.
constexpr std::string_view ModePrefix(int theme) {
    switch (theme) {
        case 1: return "CarrierMode_";
        case 2: return "ChallengeMode_";
        case 3: return "SpecialMode_";
        default: return "";
    }
}
}  // namespace Session

// These three suffixes carry no trailing separator: "LevelComplete_NextClick0".
namespace LevelComplete {
inline constexpr AnalyticsEventName NextClick{"LevelComplete_", "NextClick"};
inline constexpr AnalyticsEventName RestartClick{"LevelComplete_", "RestartClick"};
inline constexpr AnalyticsEventName HomeClick{"LevelComplete_", "HomeClick"};
}  // namespace LevelComplete

namespace Pause {
inline constexpr AnalyticsEventName Open{"Pause_", "Open_"};
inline constexpr AnalyticsEventName ResumeClick{"Pause_", "ResumeClick_"};
inline constexpr AnalyticsEventName RestartClick{"Pause_", "RestartClick_"};
inline constexpr AnalyticsEventName HomeClick{"Pause_", "HomeClick_"};
}  // namespace Pause

namespace GamePlay {
inline constexpr AnalyticsEventName PauseClick{"GamePlay_", "PauseClick_"};
}  // namespace GamePlay

}  // namespace AnalyticsEvents
}  // namespace washtown
