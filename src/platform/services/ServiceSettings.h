#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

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

// Hands one top-level section of services.json to `read`, which fills its
// settings or explains what is wrong. Absent file or section: nothing is read.
// A bad file or section is reported naming the file and section; false then.
using ServiceSectionReader = std::function<bool(const nlohmann::json& section, std::string& error)>;
bool ReadServiceSection(std::string_view section, const ServiceSectionReader& read);

// Field readers for section readers: absent fields keep `out`.
bool ReadServiceSeconds(const nlohmann::json& section, const char* field, std::chrono::milliseconds& out,
                        std::string& error);
bool ReadServiceBool(const nlohmann::json& section, const char* field, bool& out, std::string& error);

}  // namespace wt
