#pragma once
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace wt {

// How a sandbox ad network behaves, from its section of services.json
// ("directAds" or "mediation"):
//   {"directAds": {"initDelaySeconds": 0.5, "loadDelaySeconds": 1, "fillRate": 0.7,
//                  "offline": false, "initFails": false, "skipRewarded": false, "failingUnits": ["unit"]}}
struct AdNetworkSettings {
    std::chrono::milliseconds initDelay{0};   // real time before initialisation completes
    std::chrono::milliseconds loadDelay{250}; // real time before a load answers
    double fillRate = 1.0;                    // share of loads that get an ad, drawn from the seeded game random
    bool offline = false;                     // every load fails
    bool initFails = false;                   // initialisation completes but every load fails
    bool skipRewarded = false;                // headless runs close rewarded ads before the reward
    std::vector<std::string> failingUnits;    // units whose every load fails with no fill

    bool Fails(const std::string& unit) const;
};

// Defaults when the file or section is absent or cannot be read (reported).
AdNetworkSettings LoadAdNetworkSettings(std::string_view section);

}  // namespace wt
