/*
 * Stands between the game and the store. Awake collects the product ids, InitializePurchasing
 * registers them, and BuyConsumableItem files a success action under the id before starting the
 * purchase. When the store reports a charge, ProcessPurchase runs that action, or else tries the
 * redelivery grant. A charge that neither can handle is answered Pending and kept in waiting_
 * until SetRedeliveredGrant tries it again.
 */
#include "purchases/IAPManager.h"

#include <algorithm>

#include "platform/engine/EnumCodec.h"

namespace washtown {

WT_REGISTER_COMPONENT(IAPManager);

void IAPManager::Reflect(wt::TypeBuilder<IAPManager>& t) {
    t.Field("coinspack", &IAPManager::coinspack)
        .Field("removeAds", &IAPManager::removeAds)
        .Field("unlockAllWeapons", &IAPManager::unlockAllWeapons)
        .Field("unlockAllVehicles", &IAPManager::unlockAllVehicles)
        .Field("unlockEverything", &IAPManager::unlockEverything)
        .Method("InitializePurchasing", &IAPManager::InitializePurchasing);
}

void IAPManager::Awake() {
    GenericSingletonClass<IAPManager>::Awake();
    // The base Awake may have destroyed this object, which then must not set itself up.
    if (destroyed()) return;
    // Copied here from the reflected fields, so InitializePurchasing and VerifyIapKey depend on
    // Awake having run.
    iapKeys = {coinspack, removeAds, unlockAllWeapons, unlockAllVehicles, unlockEverything};
}

void IAPManager::InitializePurchasing() {
    wt::ConfigurationBuilder builder;
    // An empty id is not registered. Unlocks are consumables too, so ownership rests on the flags
    // MyIAPManager saves.
    for (const std::string& key : iapKeys)
        if (!key.empty()) builder.AddProduct(key, wt::ProductType::Consumable);
    // The callbacks test this Ref first, so a store answer that arrives after the manager is gone
    // does not reach a dead object.
    wt::Ref<IAPManager> self(this);
    wt::StoreListener listener;
    listener.onInitialized = [self](wt::StoreController controller) {
        if (self) self->OnInitialized(controller);
    };
    listener.onInitializeFailed = [self](wt::InitializationFailureReason reason, const std::string& message) {
        if (self) self->OnInitializeFailed(reason, message);
    };
    // With the manager gone the store keeps the purchase and delivers it again.
    listener.processPurchase = [self](const wt::PurchaseEventArgs& args) {
        return self ? self->ProcessPurchase(args) : wt::PurchaseProcessingResult::Pending;
    };
    listener.onPurchaseFailed = [self](const wt::Product& product, wt::PurchaseFailureReason reason) {
        if (self) self->OnPurchaseFailed(product, reason);
    };
    wt::Purchasing::Initialize(std::move(listener), builder);
}

bool IAPManager::VerifyIapKey(const std::string& key) const {
    return std::find(iapKeys.begin(), iapKeys.end(), key) != iapKeys.end();
}

void IAPManager::BuyConsumableItem(const std::string& key, std::function<void()> onSuccess, const std::string& payload) {
    if (!VerifyIapKey(key)) return;
    // Stored before the purchase starts, so the action is in place however soon the store answers.
    // A second purchase of the same product replaces it.
    if (onSuccess) IAPSuccess[key] = std::move(onSuccess);
    else wt::Log::Error("OnSuccess event is null");
    if (!m_StoreController) {
        // Nothing can be bought before the store has answered; the caller hears a failure, nothing is granted.
        wt::Log::Warning("In-App Purchasing is not initialized yet; the purchase of " + key + " cannot start");
        OnPurchaseFailed(wt::Product{key, wt::ProductType::Consumable, {}, payload},
                         wt::PurchaseFailureReason::PurchasingUnavailable);
        return;
    }
    m_StoreController->InitiatePurchase(key, payload);
}

void IAPManager::OnInitialized(wt::StoreController controller) {
    wt::Log::Info("In-App Purchasing successfully initialized");
    // A filled m_StoreController is what marks the store as ready for BuyConsumableItem.
    m_StoreController = controller;
}

void IAPManager::OnInitializeFailed(wt::InitializationFailureReason reason) {
    wt::Log::Info("In-App Purchasing initialize failed: " + std::string(wt::EnumName(reason)));
}

void IAPManager::OnInitializeFailed(wt::InitializationFailureReason reason, const std::string&) {
    OnInitializeFailed(reason);
}

// Complete tells the store that the product was delivered, so it is returned only after a grant;
// Pending leaves the purchase open.
wt::PurchaseProcessingResult IAPManager::ProcessPurchase(const wt::PurchaseEventArgs& args) {
    const wt::Product& product = args.purchasedProduct;
    if (const auto action = IAPSuccess.find(product.id); action != IAPSuccess.end() && action->second) {
        action->second();
    } else if (!GrantRedelivered(product)) {
        waiting_.push_back(product);
        return wt::PurchaseProcessingResult::Pending;
    }
    wt::Log::Info("Purchase Complete - Product: " + product.id);
    return wt::PurchaseProcessingResult::Complete;
}

bool IAPManager::GrantRedelivered(const wt::Product& product) {
    // False also when no grant has been set yet, which keeps the purchase waiting.
    return redeliveredGrant_ && redeliveredGrant_(product.id, product.payload);
}

void IAPManager::SetRedeliveredGrant(RedeliveredGrant grant) {
    redeliveredGrant_ = std::move(grant);
    // The list is moved out first, because refused purchases are pushed back onto waiting_ during
    // the loop.
    std::vector<wt::Product> waiting = std::exchange(waiting_, {});
    for (const wt::Product& product : waiting) {
        if (!GrantRedelivered(product)) {
            waiting_.push_back(product);
            continue;
        }
        wt::Log::Info("Purchase Complete - Product: " + product.id);
        // These were answered Pending earlier, so the store needs this separate confirmation to
        // close them.
        if (m_StoreController) m_StoreController->ConfirmPendingPurchase(product);
    }
}

void IAPManager::OnPurchaseFailed(const wt::Product& product, wt::PurchaseFailureReason reason) {
    wt::Log::Info("Purchase failed - Product: '" + product.id +
                  "', PurchaseFailureReason: " + std::string(wt::EnumName(reason)));
}

}  // namespace washtown
