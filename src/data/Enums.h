/*
 * Defines the game's shared enumerations and, for each, a compile-time table pairing its
 * enumerators with text names. The tables are overloads of one function name, so generic code can
 * ask for the entries of an enum type by passing a value of it.
 */
#pragma once
#include <array>
#include <string_view>
#include <utility>

namespace washtown::Enums {

using namespace std::string_view_literals;

// The numbers are written out so that reordering the enumerators does not change their values.
enum class Actor { Player = 0, Customer = 1 };
enum class PlayerMode { TPS = 0, FPS = 1 };  // walking and driving / washing
enum class CurrencyType { Coin = 0 };
enum class Menus { MainMenu = 0, Inventory = 1, Store = 2 };
enum class MenuDialogues { ExitPanel = 0, UnlockEverything = 1, UnlockAllWeapons = 2, UnlockAllVehicles = 3, NotEnoughCoins = 4 };
// Shares its name with the struct washtown::Links, so code outside this namespace writes
// Enums::Links.
enum class Links { PrivacyPolicy = 0, RateUs = 1, MoreGames = 2 };

// The parameter is unnamed because only its type matters: it selects the overload. Standing in the
// enum's own namespace, the function is found by argument-dependent lookup.
constexpr auto EnumEntries(Actor) {
    return std::array{std::pair{"Player"sv, Actor::Player}, std::pair{"Customer"sv, Actor::Customer}};
}
constexpr auto EnumEntries(PlayerMode) {
    return std::array{std::pair{"TPS"sv, PlayerMode::TPS}, std::pair{"FPS"sv, PlayerMode::FPS}};
}
// The array length is deduced from the pairs, here 1, so there is no count to maintain.
constexpr auto EnumEntries(CurrencyType) { return std::array{std::pair{"Coin"sv, CurrencyType::Coin}}; }
constexpr auto EnumEntries(Menus) {
    return std::array{std::pair{"MainMenu"sv, Menus::MainMenu}, std::pair{"Inventory"sv, Menus::Inventory},
                      std::pair{"Store"sv, Menus::Store}};
}
// Nothing ties this table to the enum: a new enumerator also needs a pair here, or it has no text
// name.
constexpr auto EnumEntries(MenuDialogues) {
    return std::array{std::pair{"ExitPanel"sv, MenuDialogues::ExitPanel},
                      std::pair{"UnlockEverything"sv, MenuDialogues::UnlockEverything},
                      std::pair{"UnlockAllWeapons"sv, MenuDialogues::UnlockAllWeapons},
                      std::pair{"UnlockAllVehicles"sv, MenuDialogues::UnlockAllVehicles},
                      std::pair{"NotEnoughCoins"sv, MenuDialogues::NotEnoughCoins}};
}
constexpr auto EnumEntries(Links) {
    return std::array{std::pair{"PrivacyPolicy"sv, Links::PrivacyPolicy}, std::pair{"RateUs"sv, Links::RateUs},
                      std::pair{"MoreGames"sv, Links::MoreGames}};
}

}  // namespace washtown::Enums
