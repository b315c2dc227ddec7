#pragma once
#include <string>
#include <variant>

namespace wt {

// An argument carried by name: a named message, a delayed call, a listener
// from scene data or an event's argument handed to one.
using Value = std::variant<std::monostate, bool, int, float, std::string>;

// Converts a value to the parameter type a method takes; false when it cannot.
template <class T>
bool ConvertValue(const Value& value, T& out) {
    if constexpr (std::is_same_v<T, float>) {
        if (auto* i = std::get_if<int>(&value)) { out = static_cast<float>(*i); return true; }
    }
    if (auto* v = std::get_if<T>(&value)) { out = *v; return true; }
    return false;
}

template <class T>
Value ToValue(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                  std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else {
        return std::monostate{};
    }
}

const char* ValueTypeName(const Value& value);

}  // namespace wt
