/*
 * Runs the sandbox store through its listener and compares the exact sequence of strings the
 * callbacks leave in `heard`. A test writes the settings it needs, calls Start to initialise the
 * store, asks the controller for a purchase, then calls Settle so that the deferred answers
 * arrive. Settings have to be written before Start, and a test that starts the store again calls
 * Restart first. The last test forks a process to show that a charge outlives the process that
 * made it.
 */
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine/EnumCodec.h"
#include "support/SandboxServices.h"

namespace washtown::testing {
namespace {

class PurchasingService : public SandboxServices {
protected:
    // Starts the store with a listener that notes everything and answers `result`.
    void Start(wt::PurchaseProcessingResult result = wt::PurchaseProcessingResult::Complete) {
        wt::StoreListener listener;
        listener.onInitialized = [this](wt::StoreController c) {
            controller = c;
            heard.push_back("initialized");
        };
        listener.onInitializeFailed = [this](wt::InitializationFailureReason r, const std::string&) {
            heard.push_back("initialize failed " + std::string(wt::EnumName(r)));
        };
        // The returned result decides what happens to the purchase: after Pending it is delivered
        // again on the next start, after Complete it is not.
        listener.processPurchase = [this, result](const wt::PurchaseEventArgs& args) {
            heard.push_back("purchased " + args.purchasedProduct.id + " " + args.purchasedProduct.payload);
            purchased.push_back(args.purchasedProduct);
            return result;
        };
        listener.onPurchaseFailed = [this](const wt::Product& p, wt::PurchaseFailureReason r) {
            heard.push_back("failed " + p.id + " " + std::string(wt::EnumName(r)));
        };
        // These two ids are the whole catalogue, so a request for another one, such as
        // com.unknown, is refused as ProductUnavailable.
        wt::Purchasing::Initialize(std::move(listener), wt::ConfigurationBuilder{}
                                                             .AddProduct("com.remove.ads", wt::ProductType::Consumable)
                                                             .AddProduct("com.coinspack1", wt::ProductType::Consumable));
        Settle();
    }

    // Stays empty when initialisation fails, so tests check it before the first use.
    std::optional<wt::StoreController> controller;
    std::vector<std::string> heard;
    std::vector<wt::Product> purchased;
};

struct OutcomeCase {
    const char* services;
    const char* heard;
};

TEST_F(PurchasingService, PurchaseOutcomesFollowTheSettings) {
    // An empty file means a successful purchase, and "fail" without a failureReason reports
    // PaymentDeclined.
    const OutcomeCase cases[] = {
        {R"({})", "purchased com.remove.ads 7"},
        {R"({"purchasing": {"outcome": "cancel"}})", "failed com.remove.ads UserCancelled"},
        {R"({"purchasing": {"outcome": "fail", "failureReason": "SignatureInvalid"}})",
         "failed com.remove.ads SignatureInvalid"},
        {R"({"purchasing": {"outcome": "fail"}})", "failed com.remove.ads PaymentDeclined"},
    };
    for (const OutcomeCase& c : cases) {
        Restart();
        // Entries from the previous case would break the comparison below, which expects exactly
        // two.
        heard.clear();
        WriteServices(c.services);
        Start();
        ASSERT_TRUE(controller) << c.services;
        controller->InitiatePurchase("com.remove.ads", "7");
        EXPECT_EQ(heard.size(), 1u) << "nothing answers inside the call";
        Settle();
        EXPECT_EQ(heard, (std::vector<std::string>{"initialized", c.heard})) << c.services;
    }
}

TEST_F(PurchasingService, RefusedPurchasesAreReportedLater) {
    // A default-made controller has no initialised store behind it. Its refusal is held until
    // Start has installed a listener, and then comes ahead of "initialized".
    wt::StoreController early;
    early.InitiatePurchase("com.remove.ads");
    Start();
    controller->InitiatePurchase("com.unknown");
    controller->InitiatePurchase("com.coinspack1");
    // The first request is still unanswered, so this one is refused while the first goes through.
    // Its entry ends in a space because no payload was given.
    controller->InitiatePurchase("com.coinspack1");
    Settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"failed com.remove.ads PurchasingUnavailable", "initialized",
                                               "failed com.unknown ProductUnavailable",
                                               "failed com.coinspack1 ExistingPurchasePending",
                                               "purchased com.coinspack1 "}));
}

TEST_F(PurchasingService, InitialisationFailureLeavesNoController) {
    WriteServices(R"({"purchasing": {"initFailure": "AppNotKnown"}})");
    Start();
    EXPECT_FALSE(controller);
    EXPECT_EQ(heard, std::vector<std::string>{"initialize failed AppNotKnown"});
}

TEST_F(PurchasingService, ChargeKilledBeforeTheGrantIsDeliveredAgainUntilCompleted) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The game dies after the store has charged, before it could grant.
        wt::StoreListener dying;
        dying.onInitialized = [](wt::StoreController c) { c.InitiatePurchase("com.remove.ads", "250"); };
        // SIGKILL cannot be caught, so nothing is saved or cleaned up on the way out. The return
        // only satisfies the declared type.
        dying.processPurchase = [](const wt::PurchaseEventArgs&) -> wt::PurchaseProcessingResult { raise(SIGKILL); return {}; };
        wt::Purchasing::Initialize(dying, wt::ConfigurationBuilder{}.AddProduct("com.remove.ads", wt::ProductType::Consumable));
        // If the purchase never arrives, the child leaves with status 0 and the parent's signal
        // check fails.
        for (int i = 0; i < 10; ++i) Settle();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // The parent never asked for this purchase; it comes from the child's charge. Answering
    // Pending keeps it open for the next start, where the default Complete closes it.
    Start(wt::PurchaseProcessingResult::Pending);
    EXPECT_EQ(heard, (std::vector<std::string>{"initialized", "purchased com.remove.ads 250"}));
    Restart();
    heard.clear();
    Start();
    EXPECT_EQ(heard, (std::vector<std::string>{"initialized", "purchased com.remove.ads 250"}))
        << "a pending purchase comes again";
    Restart();
    heard.clear();
    Start();
    EXPECT_EQ(heard, std::vector<std::string>{"initialized"}) << "a completed purchase is finished for good";
}

}  // namespace
}  // namespace washtown::testing
