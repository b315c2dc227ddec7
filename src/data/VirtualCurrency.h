#pragma once
#include "data/Enums.h"
#include "platform/engine/Engine.h"

namespace washtown {

// The one keeper of the player's coins: every operation reads and writes the
// stored balance and every change is announced with the new balance.
class VirtualCurrency : public wt::Component {
public:
    struct Event {
        wt::GameEvent<int> onValueChange;
    };

    static void Reflect(wt::TypeBuilder<VirtualCurrency>& t);

    static inline wt::InstanceOf<VirtualCurrency> instance;

    Event& Events() { return events; }

    // The balance for Coin; -1 for any other currency.
    int GetCurrency(Enums::CurrencyType currencyType) const;
    void AddCurrency(Enums::CurrencyType currencyType, int amountToAdd);
    // Does not check the balance: its caller does.
    void SpendCurrency(Enums::CurrencyType currencyType, int amountToSpend);
    void Add50000Coins();

    Event events;

protected:
    void Awake() override;

private:
    void Store(int balance);
};

}  // namespace washtown
