#include "platform/services/ServiceSettings.h"

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/DataDirectory.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflection.h"

namespace wt {
namespace {

// By name ("UnavailableMissing") or by number (3).
bool ReadStatus(const nlohmann::json& json, DependencyStatus& out) {
    for (const auto& [name, status] : EnumEntries(DependencyStatus{})) {
        const bool matches = json.is_string() ? json.get<std::string>() == name
                                              : json.is_number_integer() && json.get<int>() == static_cast<int>(status);
        if (matches) {
            out = status;
            return true;
        }
    }
    return false;
}

bool ReadAnalytics(const nlohmann::json& section, AnalyticsServiceSettings& settings, std::string& error) {
    if (!section.is_object()) {
        error = "\"analytics\" must be an object";
        return false;
    }
    if (const auto status = section.find("dependencyStatus"); status != section.end())
        if (!ReadStatus(*status, settings.dependencyStatus)) {
            error = "dependencyStatus must be a status name or number, found " + status->dump();
            return false;
        }
    if (const auto delay = section.find("checkDelaySeconds"); delay != section.end()) {
        if (!delay->is_number() || delay->get<double>() < 0.0) {
            error = "checkDelaySeconds must be a number of seconds, at least 0";
            return false;
        }
        settings.checkDelay = std::chrono::milliseconds(static_cast<long long>(delay->get<double>() * 1000.0));
    }
    return true;
}

}  // namespace

std::filesystem::path ServiceSettingsPath() { return DataDirectory() / "services.json"; }

AnalyticsServiceSettings LoadAnalyticsServiceSettings() {
    const std::filesystem::path path = ServiceSettingsPath();
    AnalyticsServiceSettings settings;
    std::ifstream file(path);
    if (!file) return settings;
    const nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    std::string error = json.is_discarded() ? "not valid JSON" : "";
    if (error.empty() && json.contains("analytics")) {
        AnalyticsServiceSettings read;
        if (ReadAnalytics(json["analytics"], read, error)) settings = read;
    }
    if (!error.empty()) Log::Error("Ignoring the service settings in " + path.string() + ": " + error);
    return settings;
}

}  // namespace wt
