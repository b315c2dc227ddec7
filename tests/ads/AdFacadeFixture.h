/*
 * Gives ad tests a facade component with known unit names and small queries over what the sandbox
 * logged or put on screen. Facade() builds the component without starting it, so a test can still
 * change identifiers or settings, while Started() also initialises it and lets it settle. The
 * singleton is cleared before and after each test so that none inherits another's facade.
 */
#pragma once
#include <algorithm>
#include <string>

#include "ads/TessaroSDK.h"
#include "support/SandboxServices.h"

namespace washtown::testing {

// A started-up-ready ad facade with every unit set, over fresh sandbox networks.
class AdFacade : public SandboxServices {
protected:
    AdFacade() {
        wt::Application::SetDevelopmentBuild(false);
        TessaroSDK::instance.reset();
    }
    ~AdFacade() override {
        TessaroSDK::instance.reset();
        // developmentBuild_ was read by its member initialiser, which runs before the constructor
        // body sets the flag to false, so this puts back the value from before the test.
        wt::Application::SetDevelopmentBuild(developmentBuild_);
    }

    TessaroSDK& Facade() {
        TessaroSDK& sdk = world.CreateObject("TessaroSDK").AddComponent<TessaroSDK>();
        DataCountainer& ids = sdk.commonIds;
        ids.Priority_bannerAdmobID = "banner-p";
        ids.bannerAdmobID = "banner";
        ids.Priority_interAdmobID = "inter-p";
        ids.interAdmobID = "inter";
        ids.rewardAdmobID = "reward";
        ids.appOpenAdmobID = "appopen";
        ids.interApplovinID = "m-inter";
        ids.rewardApplovinID = "m-reward";
        ids.mrecApplovinID = "m-mrec";
        ids.bannerApplovinID = "m-banner";
        ids.maxSdkKey = "sandbox-key";
        return sdk;
    }
    TessaroSDK& Started() {
        TessaroSDK& sdk = Facade();
        sdk.ServerInitialized();
        Settle(4);
        return sdk;
    }
    // How many direct or mediation requests the log holds for `unit`.
    int Requests(const std::string& unit) {
        const auto logged = Logged();
        return static_cast<int>(std::count_if(logged.begin(), logged.end(), [&](const wt::AdEventRecord& r) {
            return r.unit == unit && r.event == "request";
        }));
    }
    bool OnScreen(const std::string& unit) {
        const auto placed = wt::AdScreen::Instance().Placed();
        return std::any_of(placed.begin(), placed.end(), [&](const wt::PlacedAd& ad) { return ad.unit == unit; });
    }
    std::string Covering() {
        const auto covering = wt::AdScreen::Instance().Covering();
        // An empty string means no full-screen ad is up.
        return covering ? covering->unit : "";
    }

private:
    bool developmentBuild_ = wt::Application::isDevelopmentBuild();
};

}  // namespace washtown::testing
