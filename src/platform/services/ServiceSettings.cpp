#include "platform/services/ServiceSettings.h"

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/DataDirectory.h"
#include "platform/engine/Log.h"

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
    if (const auto status = section.find("dependencyStatus"); status != section.end())
        if (!ReadStatus(*status, settings.dependencyStatus)) {
            error = "dependencyStatus must be a status name or number, found " + status->dump();
            return false;
        }
    return ReadServiceSeconds(section, "checkDelaySeconds", settings.checkDelay, error);
}

}  // namespace

std::filesystem::path ServiceSettingsPath() { return DataDirectory() / "services.json"; }

bool ReadServiceSection(std::string_view section, const ServiceSectionReader& read) {
    const std::filesystem::path path = ServiceSettingsPath();
    std::ifstream file(path);
    if (!file) return true;
    const nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    std::string error;
    if (json.is_discarded()) {
        error = "not valid JSON";
    } else if (const auto found = json.find(section); json.is_object() && found != json.end()) {
        if (!found->is_object()) error = "\"" + std::string(section) + "\" must be an object";
        else if (!read(*found, error) && error.empty()) error = "could not be read";
    }
    if (error.empty()) return true;
    Log::Error("Ignoring the \"" + std::string(section) + "\" service settings in " + path.string() + ": " + error);
    return false;
}

bool ReadServiceSeconds(const nlohmann::json& section, const char* field, std::chrono::milliseconds& out,
                        std::string& error) {
    const auto value = section.find(field);
    if (value == section.end()) return true;
    if (!value->is_number() || value->get<double>() < 0.0) {
        error = std::string(field) + " must be a number of seconds, at least 0";
        return false;
    }
    out = std::chrono::milliseconds(static_cast<long long>(value->get<double>() * 1000.0));
    return true;
}

bool ReadServiceBool(const nlohmann::json& section, const char* field, bool& out, std::string& error) {
    const auto value = section.find(field);
    if (value == section.end()) return true;
    if (!value->is_boolean()) {
        error = std::string(field) + " must be true or false";
        return false;
    }
    out = value->get<bool>();
    return true;
}

AnalyticsServiceSettings LoadAnalyticsServiceSettings() {
    AnalyticsServiceSettings read;
    const bool ok = ReadServiceSection("analytics", [&read](const nlohmann::json& section, std::string& error) {
        return ReadAnalytics(section, read, error);
    });
    return ok ? read : AnalyticsServiceSettings{};
}

}  // namespace wt
