/*
 * Keeps the coin balance in the preferences store and announces each change. Adding and spending
 * both read the stored balance, compute in 64 bits, clamp, and finish in Store, which writes and
 * then notifies. No copy is held in memory, so the store is the only source of the balance.
 */
#include "data/VirtualCurrency.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/PlayerPrefKeys.h"
#include "platform/prefs/PrefsStore.h"

namespace washtown {

WT_REGISTER_COMPONENT(VirtualCurrency);

void VirtualCurrency::Reflect(wt::TypeBuilder<VirtualCurrency>& t) {
    t.Event("events.onValueChange", &VirtualCurrency::events, &Event::onValueChange)
        .Method("Add50000Coins", &VirtualCurrency::Add50000Coins);
}

void VirtualCurrency::Awake() { instance.KeepFirst(*this); }

int VirtualCurrency::GetCurrency(Enums::CurrencyType currencyType) const {
    // Other currency types read as -1, while adding or spending them does nothing and raises no
    // event.
    if (currencyType != Enums::CurrencyType::Coin) return -1;
    return wt::PrefsStore::GetInt(PlayerPrefKeys::Coin, 0);
}

namespace {
// The stored balance is 32-bit: a sum past its range stops at the limit instead of wrapping.
int Saturated(std::int64_t balance) {
    // After the clamp the value fits an int, so the cast loses nothing.
    return static_cast<int>(std::clamp<std::int64_t>(balance, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}
}  // namespace

void VirtualCurrency::AddCurrency(Enums::CurrencyType currencyType, int amountToAdd) {
    if (currencyType != Enums::CurrencyType::Coin) return;
    // Widening one operand before the addition keeps the sum from overflowing: 2147483000 + 50000
    // is held as 2147533000, then stored as 2147483647.
    Store(Saturated(std::int64_t{GetCurrency(currencyType)} + amountToAdd));
}

// Does not compare the amount with the balance: with 200 stored, spending 300 stores -100, so
// whether the player can afford it is for the caller to test first.
void VirtualCurrency::SpendCurrency(Enums::CurrencyType currencyType, int amountToSpend) {
    if (currencyType != Enums::CurrencyType::Coin) return;
    Store(Saturated(std::int64_t{GetCurrency(currencyType)} - amountToSpend));
}

void VirtualCurrency::Add50000Coins() { AddCurrency(Enums::CurrencyType::Coin, 50000); }

void VirtualCurrency::Store(int balance) {
    // Written before the event fires, so a listener that calls GetCurrency sees the new balance.
    wt::PrefsStore::SetInt(PlayerPrefKeys::Coin, balance);
    events.onValueChange.Invoke(GetCurrency(Enums::CurrencyType::Coin));
}

}  // namespace washtown
