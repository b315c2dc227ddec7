/*
 * Turns store purchases into rewards. The OnComplete methods pass a product to Buy, which starts
 * it through IAPManager with an action that calls Grant once the store reports the charge. Grant
 * credits the coins, saves the ownership flag that the Unlocked methods read, and notifies
 * listeners. A purchase that arrives with no action, as after a restart, reaches the same Grant
 * through GrantRedelivered, which recovers the coins from the payload. What differs between
 * products is held in kGrants.
 */
#include "purchases/MyIAPManager.h"

#include <array>
#include <charconv>

#include "ads/TessaroSDK.h"
#include "analytics/FirebaseManager.h"
#include "data/PlayerPrefKeys.h"
#include "data/VirtualCurrency.h"
#include "platform/prefs/PrefsStore.h"
#include "purchases/IAPManager.h"

namespace washtown {

WT_REGISTER_COMPONENT(MyIAPManager);

void MyIAPManager::Reflect(wt::TypeBuilder<MyIAPManager>& t) {
    t.Event("onCompleteCoinsPack1", &MyIAPManager::events, &Event::onCompleteCoinsPack1)
        .Event("onCompleteRemoveAds", &MyIAPManager::events, &Event::onCompleteRemoveAds)
        .Event("onCompleteUnlockAllWeapons", &MyIAPManager::events, &Event::onCompleteUnlockAllWeapons)
        .Event("onCompleteUnlockAllVehicles", &MyIAPManager::events, &Event::onCompleteUnlockAllVehicles)
        .Event("onCompleteUnlockEverything", &MyIAPManager::events, &Event::onCompleteUnlockEverything);
}

namespace {

bool Owned(const char* key) { return wt::PrefsStore::GetInt(key, 0) == 1; }

// What each product grants besides its coins.
struct ProductGrant {
    // A pointer to the IAPManager field, not a copy of its text, so an id changed through
    // reflection is followed.
    std::string IAPManager::*productId;
    AnalyticsEventName purchased;
    const char* ownershipKey;
    bool removesAds;
    bool hidesObject;
    wt::GameEvent<> MyIAPManager::Event::*notification;
};

// Rows must follow the order of the Product values: GrantOf uses the value as an index, and
// GrantRedelivered casts the index back.
const std::array<ProductGrant, 5> kGrants{{
    {&IAPManager::coinspack, AnalyticsEvents::Store::CoinsPackPurchased, PlayerPrefKeys::iap_CoinsPack, false, false,
     &MyIAPManager::Event::onCompleteCoinsPack1},
    {&IAPManager::removeAds, AnalyticsEvents::Store::RemoveAdsPurchased, PlayerPrefKeys::iap_RemoveAds, true, true,
     &MyIAPManager::Event::onCompleteRemoveAds},
    {&IAPManager::unlockAllWeapons, AnalyticsEvents::Store::AllGunsPurchased, PlayerPrefKeys::iap_UnlockAllWeapons,
     false, true, &MyIAPManager::Event::onCompleteUnlockAllWeapons},
    {&IAPManager::unlockAllVehicles, AnalyticsEvents::Store::AllCarsPurchased, PlayerPrefKeys::iap_UnlockAllVehicles,
     false, true, &MyIAPManager::Event::onCompleteUnlockAllVehicles},
    {&IAPManager::unlockEverything, AnalyticsEvents::Store::UnlockEverythingPurchased,
     PlayerPrefKeys::iap_UnlockEverything, true, true, &MyIAPManager::Event::onCompleteUnlockEverything},
}};

const ProductGrant& GrantOf(MyIAPManager::Product product) { return kGrants[static_cast<std::size_t>(product)]; }

}  // namespace

bool MyIAPManager::UnlockedCoinsPack() { return Owned(PlayerPrefKeys::iap_CoinsPack); }
bool MyIAPManager::UnlockedRemoveAds() { return Owned(PlayerPrefKeys::iap_RemoveAds); }
bool MyIAPManager::UnlockedAllWeapons() { return Owned(PlayerPrefKeys::iap_UnlockAllWeapons); }
bool MyIAPManager::UnlockedAllVechiles() { return Owned(PlayerPrefKeys::iap_UnlockAllVehicles); }

// True by the bundle's own flag or by owning the four products one by one.
bool MyIAPManager::UnlockedEverything() {
    return Owned(PlayerPrefKeys::iap_UnlockEverything) ||
           (UnlockedCoinsPack() && UnlockedRemoveAds() && UnlockedAllWeapons() && UnlockedAllVechiles());
}

void MyIAPManager::Awake() {
    // A later duplicate stops here and does not register the grant again.
    if (!instance.KeepFirst(*this)) return;
    // Also retries at once the purchases that IAPManager has kept waiting.
    IAPManager::Instance()->SetRedeliveredGrant(&MyIAPManager::GrantRedelivered);
}

// This only starts the purchase; nothing is credited until Grant runs.
void MyIAPManager::OnCompleteCoinsPack1(int coinsReward) { Buy(Product::CoinsPack, coinsReward, nullptr); }
void MyIAPManager::OnCompleteRemoveAds(int rewardCoins, wt::GameObject* objToDisable) {
    Buy(Product::RemoveAds, rewardCoins, objToDisable);
}
void MyIAPManager::OnCompleteUnlockAllWeapons(int rewardCoins, wt::GameObject* objToDisable) {
    Buy(Product::UnlockAllWeapons, rewardCoins, objToDisable);
}
void MyIAPManager::OnCompleteUnlockAllVehicles(int rewardCoins, wt::GameObject* objToDisable) {
    Buy(Product::UnlockAllVehicles, rewardCoins, objToDisable);
}
void MyIAPManager::OnCompleteUnLockEverything(int rewardCoins, wt::GameObject* objToDisable) {
    Buy(Product::UnlockEverything, rewardCoins, objToDisable);
}

void MyIAPManager::Buy(Product product, int rewardCoins, wt::GameObject* objToDisable) {
    IAPManager* iap = IAPManager::Instance();
    // Held as a Ref because the store may answer long after the call, when the object could be
    // gone.
    wt::Ref<wt::GameObject> target(objToDisable);
    // The coin amount travels twice: in the action for this run, and as text in the payload for a
    // later one, where 500 goes out as "500" and is parsed back to 500.
    iap->BuyConsumableItem(
        iap->*GrantOf(product).productId, [product, rewardCoins, target] { Grant(product, rewardCoins, target); },
        std::to_string(rewardCoins));
}

// Static, so a charged purchase is still credited and saved when no manager exists; only the event
// and the hiding need one.
void MyIAPManager::Grant(Product product, int rewardCoins, wt::Ref<wt::GameObject> objToDisable) {
    const ProductGrant& grant = GrantOf(product);
    FirebaseManager::Instance()->LogFirebaseEvent(grant.purchased);
    if (VirtualCurrency::instance) VirtualCurrency::instance->AddCurrency(Enums::CurrencyType::Coin, rewardCoins);
    else wt::Log::Warning("No coin balance to credit " + std::to_string(rewardCoins) + " purchased coins to");
    wt::PrefsStore::SetInt(grant.ownershipKey, 1);
    if (grant.removesAds) {
        TessaroSDK::Instance()->HideBanner();
        TessaroSDK::Instance()->HideMREC();
    }
    MyIAPManager* manager = instance.get();
    if (!manager) return;
    (manager->events.*grant.notification).Invoke();
    if (grant.hidesObject) manager->HideObject(objToDisable.get(), 0.5f);
}

bool MyIAPManager::GrantRedelivered(const std::string& productId, const std::string& payload) {
    IAPManager* iap = IAPManager::instance.get();
    // False keeps the purchase pending, to be tried again at the next SetRedeliveredGrant.
    if (!iap || !VirtualCurrency::instance) return false;  // waits for a scene that can credit its coins
    int coins = 0;
    // An empty or unreadable payload leaves coins at 0, and the product is still granted.
    std::from_chars(payload.data(), payload.data() + payload.size(), coins);
    for (std::size_t i = 0; i < kGrants.size(); ++i)
        if (iap->*kGrants[i].productId == productId) {
            // No object to hide is known on this path, so HideObject gets null and returns at
            // once.
            Grant(static_cast<Product>(i), coins, {});
            return true;
        }
    // An id that matches no row is not granted and stays pending.
    return false;
}

void MyIAPManager::HideObject(wt::GameObject* obj, float delay, std::function<void()> onDisable) {
    if (!obj) return;
    StartRoutine(C_HideObject(wt::Ref<wt::GameObject>(obj), delay, std::move(onDisable)));
}

// The parameters are taken by value because the coroutine outlives the call that started it.
wt::Routine MyIAPManager::C_HideObject(wt::Ref<wt::GameObject> obj, float delay, std::function<void()> onDisable) {
    co_await wt::WaitForSeconds{delay};
    if (onDisable) onDisable();
    // Tested again, since the object may have been destroyed during the delay.
    if (obj) obj->SetActive(false);
}

}  // namespace washtown
