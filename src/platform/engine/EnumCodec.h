/*
 * Reads and writes enumerations as JSON by searching the pairs that EnumEntries lists. Reading
 * accepts a listed name or the integer of a listed value; writing gives the name from EnumName.
 */
#pragma once
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/FieldCodec.h"

namespace wt {

// An enumeration is readable by name when an `EnumEntries(E)` function,
// found by argument-dependent lookup, returns its {name, value} pairs:
//   constexpr auto EnumEntries(PlayerMode) { return std::array{std::pair{"TPS"sv, PlayerMode::TPS}, ...}; }
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { EnumEntries(e); };

// The first entry with the value wins, so a second name for the same value can be read but is not
// written back.
template <NamedEnum E>
std::string_view EnumName(E value) {
    for (const auto& [name, entry] : EnumEntries(E{}))
        if (entry == value) return name;
    return {};
}

template <NamedEnum E>
struct FieldCodec<E> {
    static bool Read(const nlohmann::json& json, E& out, FieldContext& context) {
        if (json.is_string()) {
            for (const auto& [name, value] : EnumEntries(E{}))
                if (name == json.get<std::string>()) {
                    out = value;
                    return true;
                }
        } else if (json.is_number_integer()) {
            // An integer counts only when an entry has that value, so no unlisted number is cast
            // into the enumeration.
            for (const auto& [name, value] : EnumEntries(E{}))
                if (static_cast<long long>(value) == json.get<long long>()) {
                    out = value;
                    return true;
                }
        }
        // Reached by an unlisted name or number and by other JSON kinds alike; `out` is still
        // untouched here.
        std::string known;
        for (const auto& [name, value] : EnumEntries(E{})) known += (known.empty() ? "" : ", ") + std::string(name);
        context.Fail("expected one of " + known + ", found " + json.dump());
        return false;
    }
    static nlohmann::json Write(E value) { return std::string(EnumName(value)); }
};

}  // namespace wt
