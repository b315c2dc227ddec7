#pragma once
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/AssetCodec.h"
#include "platform/assets/Assets.h"
#include "platform/assets/RecordTypes.h"

namespace washtown {

// "120", "-5.5": a stat as a designer typed it.
inline std::string Decimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// What the garage needs of a catalog beyond its format, for the asset check:
// every item named, with an id of its own and a price that is not negative,
// each stat on its bar's 0 to 100, and something owned from the start so a
// new player has a washer and a car. One line per fault, naming file, item
// and field. `Stats` lists the item's stat fields as (data name, member).
template <class Details, class Stats>
std::vector<std::string> CatalogFaults(const Details& catalog, const std::string& file, const Stats& stats) {
    std::vector<std::string> faults;
    std::map<int, std::string> ids;
    bool ownedAtStart = false;
    for (std::size_t i = 0; i < catalog.details.size(); ++i) {
        const auto& item = catalog.details[i];
        const std::string object = item.name.empty() ? "(asset)" : item.name;
        auto fault = [&](const std::string& field, const std::string& what) {
            faults.push_back(file + ": object '" + object + "', field 'details[" + std::to_string(i) + "]." + field +
                             "': " + what);
        };
        if (item.name.empty()) fault("name", "an item needs a name to show");
        if (item.price < 0) fault("price", std::to_string(item.price) + " is below 0");
        if (const auto [taken, fresh] = ids.emplace(item.id, object); !fresh)
            fault("id", std::to_string(item.id) + " is taken by '" + taken->second + "'");
        for (const auto& [name, member] : stats)
            if (!(item.*member >= 0.0f && item.*member <= 100.0f))
                fault(name, Decimal(item.*member) + " is outside 0 to 100");
        ownedAtStart = ownedAtStart || item.unlockedByDefault;
    }
    if (!ownedAtStart)
        faults.push_back(file + ": object '(asset)', field 'details': nothing is unlocked by default, a new player owns none");
    return faults;
}

// The asset check of a catalog file: its format, then its rules.
template <class Details, class Stats>
std::vector<std::string> ValidateCatalog(const std::string& path, const Stats& stats) {
    std::vector<std::string> problems = wt::RecordTypes::Validate<Details>(path);
    if (!problems.empty()) return problems;
    std::string error;
    return CatalogFaults(*wt::Assets::Load<Details>(path, error), path, stats);
}

}  // namespace washtown
