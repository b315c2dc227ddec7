#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "missions/GenericSingletonClass.h"
#include "platform/engine/Engine.h"
#include "platform/services/Purchasing.h"

namespace washtown {

// The persistent link to the in-app purchasing service: registers the five
// products, starts purchases and runs the success action of the product the
// service reports.
class IAPManager : public GenericSingletonClass<IAPManager> {
public:
    // Grants a purchase of `productId` that this run holds no success action
    // for (one charged before a restart); `payload` is what the purchase was
    // started with. False when it cannot be granted now.
    using RedeliveredGrant = std::function<bool(const std::string& productId, const std::string& payload)>;

    static void Reflect(wt::TypeBuilder<IAPManager>& t);

    void InitializePurchasing();
    // `payload` travels with the purchase so that it can still be granted after a restart.
    void BuyConsumableItem(const std::string& key, std::function<void()> onSuccess = nullptr,
                           const std::string& payload = {});
    bool VerifyIapKey(const std::string& key) const;

    // The store listener.
    void OnInitializeFailed(wt::InitializationFailureReason reason, const std::string& message);
    wt::PurchaseProcessingResult ProcessPurchase(const wt::PurchaseEventArgs& args);
    void OnPurchaseFailed(const wt::Product& product, wt::PurchaseFailureReason reason);
    void OnInitialized(wt::StoreController controller);
    void OnInitializeFailed(wt::InitializationFailureReason reason);

    // Set by the game side of purchases; purchases that waited for it are granted then.
    void SetRedeliveredGrant(RedeliveredGrant grant);

    std::string coinspack = "com.coinspack1";
    std::string removeAds = "com.remove.ads";
    std::string unlockAllWeapons = "com.unlock.all.weapons";
    std::string unlockAllVehicles = "com.unlock.all.vehicles";
    std::string unlockEverything = "com.unlock.everything";
    std::vector<std::string> iapKeys;
    // The success action of the latest purchase started with one, per product:
    // two purchases on their way at once each grant their own product.
    std::map<std::string, std::function<void()>> IAPSuccess;
    std::optional<wt::StoreController> m_StoreController;

protected:
    void Awake() override;

private:
    bool GrantRedelivered(const wt::Product& product);

    RedeliveredGrant redeliveredGrant_;
    std::vector<wt::Product> waiting_;  // charged, answered pending until they can be granted
};

}  // namespace washtown
