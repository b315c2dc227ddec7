/*
 * Fills the store's settings from the "purchasing" section, turning enum names into values through
 * EnumEntries and stopping at the first field that is wrong.
 */
#include "platform/services/PurchasingSettings.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/ServiceSettings.h"

namespace wt {
namespace {

// An absent field keeps `out`; a present one must match a name exactly, case included. For
// "outcome": "win" the error reads: outcome must be one of succeed, cancel, fail, found "win".
template <class E>
bool ReadName(const nlohmann::json& section, const char* field, E& out, std::string& error) {
    const auto value = section.find(field);
    if (value == section.end()) return true;
    std::string known;
    for (const auto& [name, entry] : EnumEntries(E{})) {
        if (value->is_string() && value->get<std::string>() == name) {
            out = entry;
            return true;
        }
        known += (known.empty() ? "" : ", ") + std::string(name);
    }
    error = std::string(field) + " must be one of " + known + ", found " + value->dump();
    return false;
}

bool ReadInitFailure(const nlohmann::json& section, std::optional<InitializationFailureReason>& out,
                     std::string& error) {
    if (!section.contains("initFailure")) return true;
    // Read into a local first, so `out` stays empty unless a valid name was given.
    InitializationFailureReason reason{};
    if (!ReadName(section, "initFailure", reason, error)) return false;
    out = reason;
    return true;
}

}  // namespace

PurchasingSettings LoadPurchasingSettings() {
    PurchasingSettings read;
    const bool ok = ReadServiceSection("purchasing", [&read](const nlohmann::json& json, std::string& error) {
        return ReadServiceSeconds(json, "initDelaySeconds", read.initDelay, error) &&
               ReadServiceSeconds(json, "purchaseDelaySeconds", read.purchaseDelay, error) &&
               ReadName(json, "outcome", read.outcome, error) &&
               ReadName(json, "failureReason", read.failureReason, error) &&
               ReadInitFailure(json, read.initFailure, error);
    });
    // Fields before the bad one are already stored in `read`, so it is dropped whole rather than
    // used half filled.
    return ok ? read : PurchasingSettings{};
}

}  // namespace wt
