/*
 * Reads the ordered scene names once, on the first Get, and answers lookups by name or index from
 * memory. A failed load still gives a usable list: empty, with the reason in error().
 */
#include "platform/scene/BuildList.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/assets/Assets.h"
#include "platform/engine/Reflection.h"

namespace wt {
namespace {
BuildList* loaded = nullptr;
}  // namespace

const BuildList& BuildList::Get() {
    static BuildList list;
    if (!loaded) {
        list = Load();
        loaded = &list;
    }
    return *loaded;
}

void BuildList::Reload() {
    // Overwrites the list in place, so a reference from Get stays valid and sees the new content.
    // Before the first Get there is nothing to refresh.
    if (loaded) *loaded = Load();
}

BuildList BuildList::Load() {
    BuildList list;
    std::string text;
    if (!Assets::ReadFile(kPath, text, list.error_)) return list;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    // Broken JSON parses to a discarded value, which is not an array, and so ends here too.
    if (!json.is_array() || !std::all_of(json.begin(), json.end(), [](const auto& n) { return n.is_string(); })) {
        list.error_ = std::string(kPath) + ": expected a list of scene names";
        return list;
    }
    std::set<std::string> seen;
    for (const auto& name : json) {
        if (!seen.insert(name.get<std::string>()).second) {
            list.error_ = std::string(kPath) + ": scene '" + name.get<std::string>() + "' is listed twice";
            // Drops the names read so far, so that an error never comes with half a list.
            list.names_.clear();
            return list;
        }
        list.names_.push_back(name.get<std::string>());
    }
    return list;
}

int BuildList::IndexOf(std::string_view name) const {
    auto it = std::find(names_.begin(), names_.end(), name);
    return it == names_.end() ? -1 : static_cast<int>(it - names_.begin());
}

const std::string* BuildList::NameAt(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return &names_[static_cast<std::size_t>(index)];
}

}  // namespace wt
