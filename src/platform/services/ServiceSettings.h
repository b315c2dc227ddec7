#pragma once
#include <chrono>
#include <filesystem>

#include "platform/services/DependencyStatus.h"

namespace wt {

// How the analytics stand-in answers, from the sandbox settings file
// services.json in the data directory, so tests and QA can reach the failure path:
//   {"analytics": {"dependencyStatus": "UnavailableMissing", "checkDelaySeconds": 1.5}}
struct AnalyticsServiceSettings {
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    std::chrono::milliseconds checkDelay{0};
};

std::filesystem::path ServiceSettingsPath();
// Defaults when the file is absent; a file that cannot be read is reported and defaults are used.
AnalyticsServiceSettings LoadAnalyticsServiceSettings();

}  // namespace wt
