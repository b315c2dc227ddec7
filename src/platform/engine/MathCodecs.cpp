/*
 * Turns JSON into rotations and colours and back, building on the vector codecs for number arrays.
 * Both readers try their accepted forms in turn and report one message naming those forms when
 * none fits. Writing uses the plain array form, so a rotation read from Euler degrees comes back
 * as four quaternion components.
 */
#include "platform/engine/MathCodecs.h"

#include <cmath>
#include <cstdlib>

#include "platform/engine/Transform.h"

namespace wt {

bool FieldCodec<glm::quat>::Read(const nlohmann::json& json, glm::quat& out, FieldContext& context) {
    if (json.is_object() && json.contains("euler")) {
        glm::vec3 degrees(0.0f);
        if (!FieldCodec<glm::vec3>::Read(json["euler"], degrees, context)) return false;
        out = QuaternionFromEuler(degrees);
        return true;
    }
    glm::vec4 xyzw(0.0f);
    // Errors of the trial read land in this throwaway context, so the caller's context gets only
    // the message below.
    FieldContext probe;
    const bool read = FieldCodec<glm::vec4>::Read(json, xyzw, probe);
    const float length = glm::length(xyzw);
    // Written as a negated >= so that NaN fails too. A length near zero has no direction to
    // normalize, and finite components can still overflow the length to infinity.
    if (!read || !(length >= 1e-6f) || !std::isfinite(length)) {
        context.Fail("expected a rotation: {\"euler\": [x, y, z]} or [x, y, z, w]");
        return false;
    }
    // The array holds w last but this constructor takes it first. [0, 0, 0, 2] normalizes to the
    // identity rotation.
    out = glm::normalize(glm::quat(xyzw.w, xyzw.x, xyzw.y, xyzw.z));
    return true;
}

nlohmann::json FieldCodec<glm::quat>::Write(const glm::quat& value) {
    return nlohmann::json::array({value.x, value.y, value.z, value.w});
}

namespace {
bool ParseHexColor(const std::string& text, Color& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    // For "#ff8000" i runs 0 to 2 and reads ff, 80 and 00 as 1.0, about 0.502 and 0.0; alpha keeps
    // its default of 1.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const std::string pair = text.substr(1 + i * 2, 2);
        char* end = nullptr;
        const long value = std::strtol(pair.c_str(), &end, 16);
        if (end != pair.c_str() + 2) return false;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}
}  // namespace

bool FieldCodec<Color>::Read(const nlohmann::json& json, Color& out, FieldContext& context) {
    if (json.is_string() && ParseHexColor(json.get<std::string>(), out)) return true;
    FieldContext probe;
    glm::vec3 rgb(0.0f);
    glm::vec4 rgba(0.0f);
    if (FieldCodec<glm::vec4>::Read(json, rgba, probe)) {
        out = {rgba.r, rgba.g, rgba.b, rgba.a};
        return true;
    }
    if (FieldCodec<glm::vec3>::Read(json, rgb, probe)) {
        out = {rgb.r, rgb.g, rgb.b, 1.0f};
        return true;
    }
    context.Fail("expected a colour: [r, g, b], [r, g, b, a] or \"#rrggbb\"");
    return false;
}

nlohmann::json FieldCodec<Color>::Write(const Color& value) {
    return nlohmann::json::array({value.r, value.g, value.b, value.a});
}

}  // namespace wt
