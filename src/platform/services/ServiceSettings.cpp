#include "platform/services/ServiceSettings.h"

#include <cmath>
#include <fstream>
#include <iterator>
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

constexpr double kLongestDelaySeconds = 60.0;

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
        if (!delay->is_number() || !(delay->get<double>() >= 0.0)) {
            error = "checkDelaySeconds must be a number of seconds, at least 0";
            return false;
        }
        double seconds = delay->get<double>();
        // A service that answers after hours would hold a headless run for as long.
        if (seconds > kLongestDelaySeconds) {
            Log::Warning("checkDelaySeconds " + delay->dump() + " in " + ServiceSettingsPath().string() +
                         " is more than a minute; using 60");
            seconds = kLongestDelaySeconds;
        }
        settings.checkDelay = std::chrono::milliseconds(std::llround(seconds * 1000.0));
    }
    return true;
}

// The whole file as JSON: null when there is none, discarded (with `error`) when it cannot be read.
nlohmann::json ReadSettingsFile(const std::filesystem::path& path, std::string& error) {
    std::error_code code;
    if (!std::filesystem::exists(path, code)) return nullptr;
    if (std::filesystem::is_directory(path, code)) {
        error = "a folder, not a file";
        return nlohmann::json::value_t::discarded;
    }
    std::ifstream file(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!file.good() && !file.eof()) {
        error = "cannot be read";
        return nlohmann::json::value_t::discarded;
    }
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) error = "not valid JSON";
    else if (!json.is_object()) error = "expected an object of service sections";
    return json.is_object() ? json : nlohmann::json(nlohmann::json::value_t::discarded);
}

// One section of the file, each read on its own so a bad one leaves the others.
template <class Settings>
Settings LoadSection(const char* name, bool (*read)(const nlohmann::json&, Settings&, std::string&)) {
    const std::filesystem::path path = ServiceSettingsPath();
    Settings settings;
    std::string error;
    const nlohmann::json json = ReadSettingsFile(path, error);
    if (error.empty() && json.is_object() && json.contains(name)) {
        Settings fromFile;
        if (read(json[name], fromFile, error)) settings = fromFile;
    }
    if (!error.empty()) Log::Error("Ignoring the service settings in " + path.string() + ": " + error);
    return settings;
}

}  // namespace

std::filesystem::path ServiceSettingsPath() { return DataDirectory() / "services.json"; }

AnalyticsServiceSettings LoadAnalyticsServiceSettings() { return LoadSection("analytics", ReadAnalytics); }

}  // namespace wt
