#pragma once
#include <string>

#include "platform/engine/RecordCodec.h"

namespace washtown {

// Every ad unit identifier and the mediation key, filled in the scene. The
// test units are the sandbox networks' own, never a real network's.
struct DataCountainer {
    static void Reflect(wt::RecordBuilder<DataCountainer>& r);

    std::string BannerAdmobTestID = "sandbox-direct-banner-test";
    std::string InterAdmobTestID = "sandbox-direct-interstitial-test";
    std::string RewardAdmobTestID = "sandbox-direct-rewarded-test";
    std::string AppOpenAdmobTestID = "sandbox-direct-appopen-test";
    std::string Priority_bannerAdmobID;
    std::string Priority_interAdmobID;
    std::string bannerAdmobID;
    std::string interAdmobID;
    std::string rewardAdmobID;
    std::string appOpenAdmobID;
    std::string bannerApplovinID;
    std::string interApplovinID;
    std::string rewardApplovinID;
    std::string mrecApplovinID;
    std::string maxSdkKey;
    // Registered with the mediation network in development builds.
    std::string TestDeviceAdvertisingID = "7d3f0c2a-5b8e-4e1f-9a6c-0b2d4e6f8a1c";
};

}  // namespace washtown
