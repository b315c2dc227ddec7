/*
 * Specializes FieldCodec for glm vectors of any length, quaternions and colours, so reflected
 * fields of these types can be read and written by type alone. The vector codec does the element
 * checks, and the other two call it for their array forms.
 */
#pragma once
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Color.h"
#include "platform/engine/FieldCodec.h"

namespace wt {

// Vectors are arrays of numbers; rotations are {"euler": [x, y, z]} in
// degrees or [x, y, z, w]; colours are [r, g, b(, a)] or "#rrggbb(aa)".
template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using Vector = glm::vec<N, float, glm::defaultp>;
    static bool Read(const nlohmann::json& json, Vector& out, FieldContext& context) {
        // The length must match exactly: three numbers fail as a vec4, which is how the colour
        // reader tells rgb from rgba.
        if (!json.is_array() || json.size() != static_cast<std::size_t>(N)) return Fail(context);
        Vector value(0.0f);
        for (int i = 0; i < N; ++i) {
            const auto& element = json[static_cast<std::size_t>(i)];
            if (!element.is_number()) return Fail(context);
            value[i] = element.get<float>();
            // A number such as 1e39 fits the JSON double but overflows float, so finiteness is
            // checked after the narrowing.
            if (!std::isfinite(value[i])) {
                context.Fail("expected an array of " + std::to_string(N) + " finite numbers");
                return false;
            }
        }
        // Assigned only once every element has passed, so a failed read leaves the target's old
        // value.
        out = value;
        return true;
    }
    static nlohmann::json Write(const Vector& value) {
        nlohmann::json array = nlohmann::json::array();
        for (int i = 0; i < N; ++i) array.push_back(value[i]);
        return array;
    }

private:
    static bool Fail(FieldContext& context) {
        context.Fail("expected an array of " + std::to_string(N) + " numbers");
        return false;
    }
};

template <>
struct FieldCodec<glm::quat> {
    static bool Read(const nlohmann::json& json, glm::quat& out, FieldContext& context);
    static nlohmann::json Write(const glm::quat& value);
};

template <>
struct FieldCodec<Color> {
    static bool Read(const nlohmann::json& json, Color& out, FieldContext& context);
    static nlohmann::json Write(const Color& value);
};

}  // namespace wt
