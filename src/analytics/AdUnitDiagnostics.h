#pragma once
#include <array>
#include <string_view>

namespace washtown {

// The ad facade's production unit identifiers that the start-up diagnostics report.
enum class AdUnit {
    AdmobBanner,
    AdmobInter,
    AdmobReward,
    AdmobAppOpen,
    ApplovinBanner,
    ApplovinInter,
    ApplovinReward,
    ApplovinMrec,
};

// One start-up diagnostic: after `delay` seconds the event
// network + format + the identifier's last seven characters + "0" is recorded.
struct AdUnitDiagnostic {
    float delay;
    std::string_view network;
    std::string_view format;
    AdUnit unit;
};

inline constexpr std::array<AdUnitDiagnostic, 8> kAdUnitDiagnostics{{
    {10.0f, "admob_", "banner_", AdUnit::AdmobBanner},
    {11.0f, "admob_", "inter_", AdUnit::AdmobInter},
    {12.0f, "admob_", "reward_", AdUnit::AdmobReward},
    {13.0f, "admob_", "appopen_", AdUnit::AdmobAppOpen},
    {14.0f, "applovin_", "banner_", AdUnit::ApplovinBanner},
    {15.0f, "applovin_", "inter_", AdUnit::ApplovinInter},
    {16.0f, "applovin_", "reward_", AdUnit::ApplovinReward},
    {17.0f, "applovin_", "mrec_", AdUnit::ApplovinMrec},
}};

}  // namespace washtown
