/*
 * Holds the coin balance to its contract with the prefs store: a change is written and then
 * announced, another currency leaves both alone, the sum stops at the int limit, and a second live
 * instance gives way to the first. The fixture puts one component in the world and records the
 * balances it announces, so that a test can compare the returned value, the stored value and the
 * recorded list.
 */
#include <limits>
#include <vector>

#include "data/PlayerPrefKeys.h"
#include "data/VirtualCurrency.h"
#include "platform/prefs/PrefsStore.h"
#include "support/PrefsFixture.h"

namespace washtown::testing {
namespace {

class VirtualCurrencyTest : public PrefsFixture {
protected:
    VirtualCurrencyTest() {
        coins.Events().onValueChange.AddListener([this](int balance) { announced.push_back(balance); });
    }
    // An instance left by an earlier test reads as absent: its world is gone.
    VirtualCurrency& coins = world.CreateObject("Virtual Currency").AddComponent<VirtualCurrency>();
    std::vector<int> announced;
};

TEST_F(VirtualCurrencyTest, EveryChangeIsStoredThenAnnounced) {
    struct Step {
        bool add;
        int amount;
        int balance;
    };
    // Starting from 0 the balance goes 100, 100, -200, 50: adding 0 still counts as a change, and
    // spending 300 out of 100 is carried out as a debt rather than refused.
    for (const Step s : {Step{true, 100, 100}, Step{true, 0, 100}, Step{false, 300, -200}, Step{true, 250, 50}}) {
        if (s.add) coins.AddCurrency(Enums::CurrencyType::Coin, s.amount);
        else coins.SpendCurrency(Enums::CurrencyType::Coin, s.amount);
        EXPECT_EQ(coins.GetCurrency(Enums::CurrencyType::Coin), s.balance);
        EXPECT_EQ(wt::PrefsStore::GetInt(PlayerPrefKeys::Coin, 0), s.balance);
    }
    EXPECT_EQ(announced, (std::vector<int>{100, 100, -200, 50}));
}

TEST_F(VirtualCurrencyTest, OtherCurrenciesAreIgnored) {
    const auto other = static_cast<Enums::CurrencyType>(3);
    EXPECT_EQ(coins.GetCurrency(other), -1);
    coins.AddCurrency(other, 10);
    EXPECT_TRUE(announced.empty());
    EXPECT_FALSE(wt::PrefsStore::HasKey(PlayerPrefKeys::Coin));
}

TEST_F(VirtualCurrencyTest, BalanceStopsAtTheLimitsInsteadOfWrapping) {
    // Written to the store behind the component's back, so the addition has to start from the
    // stored value. Ten below the maximum plus 50000 would overflow an int.
    wt::PrefsStore::SetInt(PlayerPrefKeys::Coin, std::numeric_limits<int>::max() - 10);
    coins.Add50000Coins();
    EXPECT_EQ(coins.GetCurrency(Enums::CurrencyType::Coin), std::numeric_limits<int>::max());
}

TEST_F(VirtualCurrencyTest, SecondInstanceRemovesItsOwnObject) {
    wt::GameObject& second = world.CreateObject("second");
    // The reference named second is dead once its component has removed the object, so only this
    // handle may be asked afterwards.
    wt::Ref<wt::GameObject> secondRef(second);
    second.AddComponent<VirtualCurrency>();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(VirtualCurrency::instance.get(), &coins);
    world.Destroy(coins.gameObject());
    Frames(1);
    VirtualCurrency& third = world.CreateObject("third").AddComponent<VirtualCurrency>();
    EXPECT_EQ(VirtualCurrency::instance.get(), &third) << "a destroyed instance counts as absent";
}

}  // namespace
}  // namespace washtown::testing
