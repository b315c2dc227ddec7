#pragma once
#include <functional>
#include <string>

#include "platform/engine/Engine.h"

namespace washtown {

// The game side of in-app purchases: one operation per product that starts
// its purchase and grants it on success, which products the player owns (read
// from the preferences store on every access) and a delayed hide.
class MyIAPManager : public wt::Component {
public:
    struct Event {
        wt::GameEvent<> onCompleteCoinsPack1;
        wt::GameEvent<> onCompleteRemoveAds;
        wt::GameEvent<> onCompleteUnlockAllWeapons;
        wt::GameEvent<> onCompleteUnlockAllVehicles;
        wt::GameEvent<> onCompleteUnlockEverything;
    };
    enum class Product { CoinsPack, RemoveAds, UnlockAllWeapons, UnlockAllVehicles, UnlockEverything };

    static void Reflect(wt::TypeBuilder<MyIAPManager>& t);

    static inline wt::InstanceOf<MyIAPManager> instance;

    // Static so that reading ownership never needs a purchase handler in the scene.
    static bool UnlockedCoinsPack();
    static bool UnlockedRemoveAds();
    static bool UnlockedAllWeapons();
    static bool UnlockedAllVechiles();
    static bool UnlockedEverything();

    void OnCompleteCoinsPack1(int coinsReward);
    void OnCompleteRemoveAds(int rewardCoins, wt::GameObject* objToDisable);
    void OnCompleteUnlockAllWeapons(int rewardCoins, wt::GameObject* objToDisable);
    void OnCompleteUnlockAllVehicles(int rewardCoins, wt::GameObject* objToDisable);
    void OnCompleteUnLockEverything(int rewardCoins, wt::GameObject* objToDisable);

    Event& Events() { return events; }

    // Deactivates `obj` after `delay` seconds of game time, running `onDisable` first.
    void HideObject(wt::GameObject* obj, float delay = 0.5f, std::function<void()> onDisable = nullptr);

    Event events;

protected:
    void Awake() override;

private:
    void Buy(Product product, int rewardCoins, wt::GameObject* objToDisable);
    // Grants what was bought. The coins, the ownership flag and the analytics
    // event do not need this manager: a purchase granted after the scene is
    // gone still counts. The notification and the hide need it.
    static void Grant(Product product, int rewardCoins, wt::Ref<wt::GameObject> objToDisable);
    static bool GrantRedelivered(const std::string& productId, const std::string& payload);

    wt::Routine C_HideObject(wt::Ref<wt::GameObject> obj, float delay, std::function<void()> onDisable);
};

}  // namespace washtown
