/*
 * Plays an in-app store against the game's listener, with the outcome taken from settings instead
 * of a real payment. Initialize loads the settings and schedules the opening of the ledger; a
 * purchase request is then checked, waits its delay and ends as a recorded charge or a failure. A
 * charge leaves the ledger when the game answers Complete or confirms it later, and otherwise is
 * offered again at the next initialisation. All steps share one state without a lock, so they
 * belong on the frame loop.
 */
#include "platform/services/Purchasing.h"

#include <algorithm>
#include <memory>
#include <random>
#include <set>

#include "platform/engine/EnumCodec.h"
#include "platform/engine/Log.h"
#include "platform/services/AdEventLog.h"
#include "platform/services/PurchaseLedger.h"
#include "platform/services/PurchasingSettings.h"
#include "platform/services/ServiceWorker.h"

namespace wt {
namespace {

struct StoreState {
    bool initialized = false;
    StoreListener listener;
    std::vector<Product> products;
    PurchasingSettings settings;
    std::set<std::string> inFlight;  // products with a purchase on its way
    std::unique_ptr<PurchaseLedger> ledger;
    // Raised by Reset, so that work scheduled before it can be told from work scheduled after.
    std::uint64_t generation = 0;
};

StoreState& Store() {
    static StoreState state;
    return state;
}

void Record(const std::string& product, const std::string& transaction, std::string event, std::string detail = {}) {
    AdEventLog::Write({0.0, Purchasing::kNetworkName, product, transaction, std::move(event), "", std::move(detail)});
}

// Notes the generation when the work is scheduled and compares it when the work comes up. Work
// scheduled at generation 0 is dropped once Reset has made it 1, so an old purchase can't answer
// into a fresh store.
void Later(std::chrono::milliseconds delay, std::function<void()> work) {
    ServiceWorker::RunOnFrameLoop(delay, [generation = Store().generation, work = std::move(work)] {
        if (generation == Store().generation) work();
    });
}

bool Registered(const std::string& productId) {
    const auto& products = Store().products;
    return std::any_of(products.begin(), products.end(), [&](const Product& p) { return p.id == productId; });
}

// Told on the frame loop after the call that asked, as every store answer is.
void FailLater(const std::string& productId, PurchaseFailureReason reason) {
    Record(productId, "", "purchase failed", std::string(EnumName(reason)));
    Later(std::chrono::milliseconds(0), [productId, reason] {
        if (Store().listener.onPurchaseFailed) Store().listener.onPurchaseFailed(Product{productId, ProductType::Consumable, {}, {}}, reason);
    });
}

// Without a processPurchase callback the charge simply stays in the ledger.
void Deliver(const Product& purchased) {
    StoreState& store = Store();
    if (!store.listener.processPurchase) return;
    const PurchaseProcessingResult result = store.listener.processPurchase(PurchaseEventArgs{purchased});
    // The ledger entry is left in place here; ConfirmPendingPurchase removes it, or Redeliver
    // finds it again.
    if (result == PurchaseProcessingResult::Pending) {
        Record(purchased.id, purchased.transactionID, "pending");
        return;
    }
    std::string error;
    if (store.ledger && store.ledger->Finish(purchased.transactionID, error))
        Record(purchased.id, purchased.transactionID, "finished");
    else Log::Error("The sandbox store could not finish " + purchased.transactionID + ": " + error);
}

std::string NewTransactionId() {
    static std::mt19937_64 random{std::random_device{}()};
    char text[32];
    // Sixteen zero-padded hex digits: a random value of 42 gives "sandbox-000000000000002a". That
    // is 24 characters and a terminator, which fits the 32 bytes.
    std::snprintf(text, sizeof text, "sandbox-%016llx", static_cast<unsigned long long>(random()));
    return text;
}

void Charge(const std::string& productId, const std::string& payload) {
    StoreState& store = Store();
    Product purchased{productId, ProductType::Consumable, NewTransactionId(), payload};
    std::string error = store.ledger ? "" : "no ledger";
    // A charge that can't be recorded is turned into a failure and never delivered, since nothing
    // could bring it back after a restart.
    if (!store.ledger || !store.ledger->Charge(purchased, error)) {
        Log::Error("The sandbox store could not record a charge for " + productId + ": " + error);
        FailLater(productId, PurchaseFailureReason::Unknown);
        return;
    }
    Record(productId, purchased.transactionID, "charged");
    Deliver(purchased);
}

void Answer(const std::string& productId, const std::string& payload) {
    StoreState& store = Store();
    // Cleared before the answer goes out, so the game may buy the same product again from inside
    // its own callback.
    store.inFlight.erase(productId);
    switch (store.settings.outcome) {
    case PurchaseOutcome::Succeed: return Charge(productId, payload);
    case PurchaseOutcome::Cancel: return FailLater(productId, PurchaseFailureReason::UserCancelled);
    case PurchaseOutcome::Fail: return FailLater(productId, store.settings.failureReason);
    }
}

// Charged before a restart and never completed: the game hears of it again.
void Redeliver() {
    StoreState& store = Store();
    std::string error;
    const std::vector<Product> unfinished = store.ledger ? store.ledger->Unfinished(error) : std::vector<Product>{};
    if (!error.empty()) Log::Error("The sandbox store could not read its unfinished purchases: " + error);
    // The list is a copy read beforehand, so Deliver can finish entries in the ledger while the
    // loop runs.
    for (const Product& purchased : unfinished) {
        // A charge for a product the game did not register this time is passed over but stays in
        // the ledger.
        if (!Registered(purchased.id)) continue;
        Record(purchased.id, purchased.transactionID, "redelivered");
        Deliver(purchased);
    }
}

void Initialized() {
    StoreState& store = Store();
    // The store stays uninitialised on this path, so later purchases fail with
    // PurchasingUnavailable.
    if (store.settings.initFailure) {
        const InitializationFailureReason reason = *store.settings.initFailure;
        Record("", "", "initialise failed", std::string(EnumName(reason)));
        if (store.listener.onInitializeFailed) store.listener.onInitializeFailed(reason, "the sandbox store was told to fail");
        return;
    }
    std::string error;
    store.ledger = PurchaseLedger::Open(PurchaseLedger::DefaultPath(), error);
    // Initialisation goes on without a ledger; purchases set to succeed then fail with Unknown in
    // Charge.
    if (!store.ledger) Log::Error("The sandbox store has no ledger: " + error);
    store.initialized = true;
    Record("", "", "initialised");
    // Comes before Redeliver so that the game holds its controller when old purchases start to
    // arrive.
    if (store.listener.onInitialized) store.listener.onInitialized(StoreController{});
    Redeliver();
}

}  // namespace

ConfigurationBuilder& ConfigurationBuilder::AddProduct(std::string id, ProductType type) {
    products_.push_back(Product{std::move(id), type, {}, {}});
    return *this;
}

void StoreController::InitiatePurchase(const std::string& productId, const std::string& payload) {
    StoreState& store = Store();
    if (!store.initialized) return FailLater(productId, PurchaseFailureReason::PurchasingUnavailable);
    if (!Registered(productId)) return FailLater(productId, PurchaseFailureReason::ProductUnavailable);
    // Must stay the last check, because it also marks the product as in flight and only Answer
    // takes the mark off. A rejected request that left a mark would block the product.
    if (!store.inFlight.insert(productId).second)
        return FailLater(productId, PurchaseFailureReason::ExistingPurchasePending);
    Record(productId, "", "purchase");
    Later(store.settings.purchaseDelay, [productId, payload] { Answer(productId, payload); });
}

void StoreController::ConfirmPendingPurchase(const Product& product) {
    std::string error;
    StoreState& store = Store();
    if (store.ledger && store.ledger->Finish(product.transactionID, error))
        Record(product.id, product.transactionID, "finished");
}

void Purchasing::Initialize(StoreListener listener, const ConfigurationBuilder& builder) {
    StoreState& store = Store();
    store.listener = std::move(listener);
    store.products = builder.products();
    store.settings = LoadPurchasingSettings();
    // Even with no delay this is queued, so a purchase asked for right after Initialize returns is
    // still refused.
    Later(store.settings.initDelay, Initialized);
}

void Purchasing::Reset() {
    StoreState& store = Store();
    // Carried over the assignment below, which would otherwise put the count back to 0 and let old
    // work match again.
    const std::uint64_t generation = store.generation + 1;
    store = StoreState{};
    store.generation = generation;
}

}  // namespace wt
