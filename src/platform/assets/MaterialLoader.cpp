// Materials are JSON: {"shader": "...", "floats": {...}, "colors": {...}, "textures": {name: path}}.
#include "platform/assets/AssetCodec.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Material.h"
#include "platform/engine/MathCodecs.h"

namespace wt {
namespace {

// Calls read for each property of one section. The field is set to "floats.NAME" or the like
// before each call, so a codec failure inside the callback names the exact property.
bool ReadSection(const nlohmann::json& json, const char* key, FieldContext& context,
                 const std::function<void(const std::string&, const nlohmann::json&)>& read) {
    // A missing section is fine. The test must also come first because operator[] on a const json
    // may not be used with an absent key.
    if (!json.contains(key)) return true;
    if (!json[key].is_object()) {
        context.field = key;
        context.Fail("expected an object of named properties");
        return false;
    }
    for (const auto& [name, value] : json[key].items()) {
        context.field = std::string(key) + "." + name;
        read(name, value);
    }
    return true;
}

// Reads every section before judging the result, so one bad property does not stop the rest, but
// only the first error is passed back.
std::shared_ptr<void> LoadMaterial(const std::string& path, std::string& error) {
    nlohmann::json json;
    if (!Assets::ReadJsonObject(path, json, error)) return nullptr;
    auto material = std::make_shared<Material>();
    material->name = path;
    FieldContext context{path, "(material)", "", {}, {}, {}};
    if (json.contains("shader")) {
        context.field = "shader";
        FieldCodec<std::string>::Read(json["shader"], material->shader, context);
    }
    ReadSection(json, "floats", context, [&](const std::string& name, const nlohmann::json& value) {
        // Read into a local first, so a value that fails to convert leaves no entry in the map.
        float f = 0.0f;
        if (FieldCodec<float>::Read(value, f, context)) material->floats[name] = f;
    });
    ReadSection(json, "colors", context, [&](const std::string& name, const nlohmann::json& value) {
        Color c;
        if (FieldCodec<Color>::Read(value, c, context)) material->colors[name] = glm::vec4(c.r, c.g, c.b, c.a);
    });
    ReadSection(json, "textures", context, [&](const std::string& name, const nlohmann::json& value) {
        std::shared_ptr<Texture> texture;
        if (FieldCodec<std::shared_ptr<Texture>>::Read(value, texture, context)) material->textures[name] = texture;
    });
    // A misspelt key such as "color" fails the load here instead of being silently ignored.
    for (const auto& [key, value] : json.items())
        if (key != "shader" && key != "floats" && key != "colors" && key != "textures") {
            context.field = key;
            context.Fail("unknown field");
        }
    if (!context.errors.empty()) {
        error = context.errors.front();
        return nullptr;
    }
    return material;
}

// The comma expression registers the loader while statics are initialised and then yields true;
// the variable exists only to give that call a place to run.
[[maybe_unused]] const bool registered = (Assets::RegisterLoader(typeid(Material), LoadMaterial), true);

}  // namespace
}  // namespace wt
