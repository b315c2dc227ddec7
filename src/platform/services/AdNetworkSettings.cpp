/*
 * Turns one section of the service settings into the behaviour of a sandbox ad network, and
 * answers whether a given ad unit is set to fail. LoadAdNetworkSettings hands ReadServiceSection a
 * callback that fills a local struct key by key. The readers here leave their field alone when the
 * key is absent, so the struct's default stands, and return false with a reason when the value is
 * unusable.
 */
#include "platform/services/AdNetworkSettings.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/ServiceSettings.h"

namespace wt {
namespace {

bool ReadFillRate(const nlohmann::json& section, double& out, std::string& error) {
    const auto value = section.find("fillRate");
    if (value == section.end()) return true;
    if (!value->is_number() || value->get<double>() < 0.0 || value->get<double>() > 1.0) {
        error = "fillRate must be a number from 0 to 1";
        return false;
    }
    out = value->get<double>();
    return true;
}

bool ReadUnits(const nlohmann::json& section, std::vector<std::string>& out, std::string& error) {
    const auto value = section.find("failingUnits");
    if (value == section.end()) return true;
    // all_of holds for an empty array, so [] is accepted and means no failing units; one
    // non-string entry rejects the whole list.
    const bool allText = value->is_array() && std::all_of(value->begin(), value->end(), [](const nlohmann::json& unit) {
                             return unit.is_string();
                         });
    if (!allText) {
        error = "failingUnits must be a list of unit identifiers";
        return false;
    }
    out = value->get<std::vector<std::string>>();
    return true;
}

}  // namespace

bool AdNetworkSettings::Fails(const std::string& unit) const {
    return std::find(failingUnits.begin(), failingUnits.end(), unit) != failingUnits.end();
}

AdNetworkSettings LoadAdNetworkSettings(std::string_view section) {
    AdNetworkSettings read;
    const bool ok = ReadServiceSection(section, [&read](const nlohmann::json& json, std::string& error) {
        return ReadServiceSeconds(json, "initDelaySeconds", read.initDelay, error) &&
               ReadServiceSeconds(json, "loadDelaySeconds", read.loadDelay, error) &&
               ReadFillRate(json, read.fillRate, error) && ReadServiceBool(json, "offline", read.offline, error) &&
               ReadServiceBool(json, "initFails", read.initFails, error) &&
               ReadServiceBool(json, "skipRewarded", read.skipRewarded, error) &&
               ReadUnits(json, read.failingUnits, error);
    });
    // One bad key discards the keys read before it: loadDelaySeconds 1 with fillRate 2 gives back
    // 250 ms and 1.0, not a mix.
    return ok ? read : AdNetworkSettings{};
}

}  // namespace wt
