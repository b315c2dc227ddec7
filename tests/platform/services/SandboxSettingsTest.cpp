/*
 * Writes small services files and checks what the ad network and purchasing loaders make of them,
 * both in the settings returned and in the errors logged. A file is written before each load, and
 * the log is cleared wherever its contents are checked.
 */
#include "platform/services/AdNetworkSettings.h"
#include "platform/services/PurchasingSettings.h"
#include "support/SandboxServices.h"

namespace washtown::testing {
namespace {

using SandboxSettings = SandboxServices;

struct AdSettingsCase {
    const char* file;
    // In milliseconds, while the file gives seconds: 1.5 becomes 1500.
    int loadDelayMs;
    double fillRate;
    bool offline;
    bool reportsError;
};

TEST_F(SandboxSettings, AdNetworkSectionsAreReadEachOnItsOwnAndBadOnesFallBackToDefaults) {
    // One bad value costs a single error and leaves the defaults of 250 ms, fill rate 1 and
    // online. Other sections have no effect: "mediation" being offline leaves "directAds" online.
    const AdSettingsCase cases[] = {
        {R"({})", 250, 1.0, false, false},
        {R"({"directAds": {"loadDelaySeconds": 1.5, "fillRate": 0.25, "offline": true}})", 1500, 0.25, true, false},
        {R"({"mediation": {"offline": true}, "directAds": {"fillRate": 0.5}})", 250, 0.5, false, false},
        {R"({"directAds": {"fillRate": 2}})", 250, 1.0, false, true},
        {R"({"directAds": {"offline": "yes"}})", 250, 1.0, false, true},
        {R"({"directAds": {"loadDelaySeconds": -1}})", 250, 1.0, false, true},
        {R"({"directAds": 3})", 250, 1.0, false, true},
        {R"({"analytics": {"dependencyStatus": "Broken"}})", 250, 1.0, false, false},
    };
    for (const AdSettingsCase& c : cases) {
        WriteServices(c.file);
        // The log carries over from case to case, so without this the count would include earlier
        // errors.
        log.Clear();
        const wt::AdNetworkSettings settings = wt::LoadAdNetworkSettings("directAds");
        EXPECT_EQ(settings.loadDelay.count(), c.loadDelayMs) << c.file;
        EXPECT_DOUBLE_EQ(settings.fillRate, c.fillRate) << c.file;
        EXPECT_EQ(settings.offline, c.offline) << c.file;
        EXPECT_EQ(log.Count(wt::LogLevel::Error), c.reportsError ? 1 : 0) << c.file;
        if (c.reportsError) {
            EXPECT_TRUE(log.ContainsText("\"directAds\"")) << "the error names the section";
        }
    }
}

TEST_F(SandboxSettings, PurchasingSectionNamesOutcomesAndReasons) {
    WriteServices(R"({"purchasing": {"outcome": "fail", "failureReason": "UserCancelled", "initFailure": "NoProductsAvailable"}})");
    wt::PurchasingSettings settings = wt::LoadPurchasingSettings();
    EXPECT_EQ(settings.outcome, wt::PurchaseOutcome::Fail);
    EXPECT_EQ(settings.failureReason, wt::PurchaseFailureReason::UserCancelled);
    EXPECT_EQ(settings.initFailure, wt::InitializationFailureReason::NoProductsAvailable);

    // An unknown outcome falls back to Succeed, not to the Fail that was loaded just before.
    WriteServices(R"({"purchasing": {"outcome": "refund"}})");
    log.Clear();
    settings = wt::LoadPurchasingSettings();
    EXPECT_EQ(settings.outcome, wt::PurchaseOutcome::Succeed);
    EXPECT_TRUE(log.ContainsText("outcome must be one of succeed, cancel, fail")) << "the error lists the choices";
}

}  // namespace
}  // namespace washtown::testing
