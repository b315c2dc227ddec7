#pragma once
#include <string>
#include <vector>

#include "platform/engine/GameEvent.h"
#include "platform/services/AdScreen.h"

namespace wt {

struct MediationAdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
};

struct MediationErrorInfo {
    std::string adUnitIdentifier;
    std::string message;
};

struct MediationReward {
    std::string label;
    int amount = 0;
};

struct MediationRewardInfo {
    MediationAdInfo adInfo;
    MediationReward reward;
};

struct MediationSdkConfiguration {
    bool isSuccessfullyInitialized = false;
};

// The notifications of one format, global to the network and told apart by
// unit. Not every format raises every one.
struct MediationFormatEvents {
    GameEvent<const MediationAdInfo&> loaded;
    GameEvent<const MediationErrorInfo&> loadFailed;
    GameEvent<const MediationAdInfo&> displayed;
    GameEvent<const MediationAdInfo&> clicked;
    GameEvent<const MediationAdInfo&> revenuePaid;
    GameEvent<const MediationAdInfo&> hidden;
    GameEvent<const MediationErrorInfo&> displayFailed;
    GameEvent<const MediationAdInfo&> expanded;
    GameEvent<const MediationAdInfo&> collapsed;
    GameEvent<const MediationRewardInfo&> receivedReward;
};

// The ad mediation network's sandbox: interstitials, rewarded ads, medium
// rectangles and banners by unit. Everything runs and is raised on the frame
// loop, never inside the call that caused it.
namespace Mediation {
inline constexpr const char* kNetworkName = "mediation";

GameEvent<const MediationSdkConfiguration&>& Initialized();
MediationFormatEvents& Interstitial();
MediationFormatEvents& Rewarded();
MediationFormatEvents& MRec();
MediationFormatEvents& Banner();

void SetSdkKey(const std::string& key);
void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& identifiers);
void SetHasUserConsent(bool consent);
void Initialize();

// What the network was told, for tests and the sandbox scene.
const std::string& SdkKey();
const std::vector<std::string>& TestDeviceAdvertisingIdentifiers();
bool HasUserConsent();

void LoadInterstitial(const std::string& unit);
bool IsInterstitialReady(const std::string& unit);
void ShowInterstitial(const std::string& unit);

void LoadRewardedAd(const std::string& unit);
bool IsRewardedAdReady(const std::string& unit);
void ShowRewardedAd(const std::string& unit);

// Creating starts the load; showing before it has loaded is allowed: it appears once loaded.
void CreateMRec(const std::string& unit, AdPosition position);
void ShowMRec(const std::string& unit);
void HideMRec(const std::string& unit);

void CreateBanner(const std::string& unit, AdPosition position);
void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value);
void ShowBanner(const std::string& unit);
void HideBanner(const std::string& unit);

// A fresh device: not initialised, nothing loaded or on screen; listeners stay (tests).
void Reset();
}  // namespace Mediation

}  // namespace wt
