#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wt {

enum class ProductType { Consumable, NonConsumable };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

enum class PurchaseProcessingResult { Complete, Pending };

constexpr auto EnumEntries(InitializationFailureReason) {
    using namespace std::string_view_literals;
    using R = InitializationFailureReason;
    return std::array{std::pair{"PurchasingUnavailable"sv, R::PurchasingUnavailable},
                      std::pair{"NoProductsAvailable"sv, R::NoProductsAvailable},
                      std::pair{"AppNotKnown"sv, R::AppNotKnown}};
}

constexpr auto EnumEntries(PurchaseFailureReason) {
    using namespace std::string_view_literals;
    using R = PurchaseFailureReason;
    return std::array{std::pair{"PurchasingUnavailable"sv, R::PurchasingUnavailable},
                      std::pair{"ExistingPurchasePending"sv, R::ExistingPurchasePending},
                      std::pair{"ProductUnavailable"sv, R::ProductUnavailable},
                      std::pair{"SignatureInvalid"sv, R::SignatureInvalid},
                      std::pair{"UserCancelled"sv, R::UserCancelled},
                      std::pair{"PaymentDeclined"sv, R::PaymentDeclined},
                      std::pair{"DuplicateTransaction"sv, R::DuplicateTransaction},
                      std::pair{"Unknown"sv, R::Unknown}};
}

struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string transactionID;  // set on a purchased product
    std::string payload;        // what the game passed with the purchase
};

struct PurchaseEventArgs {
    Product purchasedProduct;
};

class ConfigurationBuilder {
public:
    ConfigurationBuilder& AddProduct(std::string id, ProductType type);
    const std::vector<Product>& products() const { return products_; }

private:
    std::vector<Product> products_;
};

// Handed to the game once the store has initialised.
class StoreController {
public:
    // Later ProcessPurchase or OnPurchaseFailed. `payload` comes back with the
    // purchase, also when it is delivered again after a restart.
    void InitiatePurchase(const std::string& productId, const std::string& payload = {});
    // Finishes a purchase the game answered Pending; it is not delivered again.
    void ConfirmPendingPurchase(const Product& product);
};

// The game's store listener; every member is called on the frame loop.
struct StoreListener {
    std::function<void(StoreController)> onInitialized;
    std::function<void(InitializationFailureReason, const std::string& message)> onInitializeFailed;
    std::function<PurchaseProcessingResult(const PurchaseEventArgs&)> processPurchase;
    std::function<void(const Product&, PurchaseFailureReason)> onPurchaseFailed;
};

// The in-app purchasing service's sandbox store. A charged purchase stays in
// its ledger (purchases.db in the data directory) until the game completes it
// and is delivered again at every initialisation until then, as real stores do.
// It answers on the frame loop, never inside the call that asked.
namespace Purchasing {
inline constexpr const char* kNetworkName = "store";
void Initialize(StoreListener listener, const ConfigurationBuilder& builder);
// A fresh device: not initialised, no listener; the ledger stays on disk (tests).
void Reset();
}  // namespace Purchasing

}  // namespace wt
