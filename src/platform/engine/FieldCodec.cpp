/*
 * Checks JSON values against the basic field types and collects what does not fit. Each Read tests
 * kind and range before it assigns, so a failed one leaves `out` alone and adds a line through
 * FieldContext::Fail. References are queued in the context and run later by ResolveReferences.
 */
#include "platform/engine/FieldCodec.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace wt {

void FieldContext::Fail(const std::string& message) {
    errors.push_back(file + ": object '" + objectPath + "', field '" + field + "': " + message);
}

void FieldContext::ResolveReferences() {
    // The list is moved out first, so an assignment that queues another does not disturb this
    // loop; the new one waits for the next call.
    auto pending = std::move(pendingReferences);
    pendingReferences.clear();
    for (auto& assign : pending) assign(*this);
}

std::optional<int> Int32Of(const nlohmann::json& json) {
    // Unsigned values go first because is_number_integer is true for them too:
    // 18446744073709551615 read as a signed 64-bit number would become -1 and pass the range check
    // below.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(value);
    }
    if (!json.is_number_integer()) return std::nullopt;
    const auto value = json.get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

bool FieldCodec<bool>::Read(const nlohmann::json& json, bool& out, FieldContext& context) {
    if (!json.is_boolean()) {
        context.Fail("expected a bool, found " + std::string(json.type_name()));
        return false;
    }
    out = json.get<bool>();
    return true;
}

bool FieldCodec<int>::Read(const nlohmann::json& json, int& out, FieldContext& context) {
    // A float without a fraction counts as an integer: 3.0 is read as 3, while 3.5 is refused.
    const bool integral = json.is_number_integer() ||
                          (json.is_number_float() && std::trunc(json.get<double>()) == json.get<double>());
    if (!integral) {
        context.Fail("expected an integer, found " + std::string(json.type_name()));
        return false;
    }
    // A double holds each 32-bit integer exactly. The range is tested before the cast, since
    // converting 2147483648.0 to int is undefined.
    const double value = json.get<double>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        context.Fail("integer out of range");
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

bool FieldCodec<float>::Read(const nlohmann::json& json, float& out, FieldContext& context) {
    if (!json.is_number()) {
        context.Fail("expected a number, found " + std::string(json.type_name()));
        return false;
    }
    // 1e39 parses as a double but is infinite as a float.
    const float value = json.get<float>();
    if (!std::isfinite(value)) {
        context.Fail("expected a finite number, found " + json.dump());
        return false;
    }
    out = value;
    return true;
}

bool FieldCodec<std::string>::Read(const nlohmann::json& json, std::string& out, FieldContext& context) {
    if (!json.is_string()) {
        context.Fail("expected a string, found " + std::string(json.type_name()));
        return false;
    }
    out = json.get<std::string>();
    return true;
}

}  // namespace wt
