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
        // A string is compared with the names and an integer with the enum values; other JSON
        // types, 3.0 included, match nothing.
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
    // An absent status keeps its default, while a wrong one ends the reading before the delay is
    // looked at.
    if (const auto status = section.find("dependencyStatus"); status != section.end())
        if (!ReadStatus(*status, settings.dependencyStatus)) {
            error = "dependencyStatus must be a status name or number, found " + status->dump();
            return false;
        }
    return ReadServiceSeconds(section, "checkDelaySeconds", settings.checkDelay, error);
}

// The whole file as JSON: null when there is none, discarded (with `error`) when it cannot be read.
nlohmann::json ReadSettingsFile(const std::filesystem::path& path, std::string& error) {
    std::error_code code;
    // Null with no error tells the caller that there is simply no file. The error_code overload
    // keeps a failed check from throwing.
    if (!std::filesystem::exists(path, code)) return nullptr;
    // Checked separately because on some platforms a folder can be opened as a stream, and the
    // fault would only show later as bad content.
    if (std::filesystem::is_directory(path, code)) {
        error = "a folder, not a file";
        return nlohmann::json::value_t::discarded;
    }
    std::ifstream file(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Reaching the end of the file is the normal finish, so only a stream that failed without it
    // counts as unreadable.
    if (!file.good() && !file.eof()) {
        error = "cannot be read";
        return nlohmann::json::value_t::discarded;
    }
    // With exceptions switched off, bad JSON comes back as a discarded value instead of throwing.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) error = "not valid JSON";
    else if (!json.is_object()) error = "expected an object of service sections";
    return json.is_object() ? json : nlohmann::json(nlohmann::json::value_t::discarded);
}

}  // namespace

std::filesystem::path ServiceSettingsPath() { return DataDirectory() / "services.json"; }

bool ReadServiceSection(std::string_view section, const ServiceSectionReader& read) {
    const std::filesystem::path path = ServiceSettingsPath();
    std::string error;
    const nlohmann::json json = ReadSettingsFile(path, error);
    // An absent file gives null, which is not an object, so it skips to the successful return
    // without calling `read`.
    if (error.empty() && json.is_object())
        if (const auto found = json.find(section); found != json.end()) {
            if (!found->is_object()) error = "\"" + std::string(section) + "\" must be an object";
            else if (!read(*found, error) && error.empty()) error = "could not be read";
        }
    // The error text alone decides the result, which is why a reader that returns false without
    // one is given a general message above.
    if (error.empty()) return true;
    Log::Error("Ignoring the \"" + std::string(section) + "\" service settings in " + path.string() + ": " + error);
    return false;
}

bool ReadServiceSeconds(const nlohmann::json& section, const char* field, std::chrono::milliseconds& out,
                        std::string& error) {
    const auto value = section.find(field);
    if (value == section.end()) return true;
    // The type is tested first, since get<double> throws on a string or an object.
    if (!value->is_number() || !(value->get<double>() >= 0.0)) {
        error = std::string(field) + " must be a number of seconds, at least 0";
        return false;
    }
    double seconds = value->get<double>();
    // A service that answers after hours would hold a headless run for as long.
    if (seconds > kLongestDelaySeconds) {
        Log::Warning(std::string(field) + " " + value->dump() + " in " + ServiceSettingsPath().string() +
                     " is more than a minute; using 60");
        seconds = kLongestDelaySeconds;
    }
    // Rounds to the nearest millisecond: 1.5 becomes 1500 ms, and 0.0004 becomes 0.
    out = std::chrono::milliseconds(std::llround(seconds * 1000.0));
    return true;
}

bool ReadServiceBool(const nlohmann::json& section, const char* field, bool& out, std::string& error) {
    const auto value = section.find(field);
    if (value == section.end()) return true;
    // Only true and false pass; 0, 1 and "true" are refused and `out` is kept.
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
    // The reader may have set the status before the delay turned out wrong, so a failed section
    // gives plain defaults.
    return ok ? read : AnalyticsServiceSettings{};
}

}  // namespace wt
