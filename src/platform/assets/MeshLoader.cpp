// Meshes as JSON lists: {"positions": [[x,y,z]...], "normals": [...], "uvs": [[u,v]...], "indices": [...]}.
#include "platform/assets/Assets.h"
#include "platform/engine/ListCodec.h"
#include "platform/engine/MathCodecs.h"
#include "platform/render/Mesh.h"

namespace wt {
namespace {

template <class T>
void ReadList(const nlohmann::json& json, const char* key, std::vector<T>& out, FieldContext& context) {
    if (!json.contains(key)) return;
    context.field = key;
    FieldCodec<std::vector<T>>::Read(json[key], out, context);
}

std::string CheckShape(const Mesh& mesh) {
    const std::size_t vertices = mesh.positions.size();
    if (!mesh.normals.empty() && mesh.normals.size() != vertices) return "normals and positions differ in count";
    if (!mesh.uvs.empty() && mesh.uvs.size() != vertices) return "uvs and positions differ in count";
    if (mesh.indices.size() % 3 != 0) return "indices are not whole triangles";
    for (std::uint32_t index : mesh.indices)
        if (index >= vertices) return "index " + std::to_string(index) + " is past the last vertex";
    return {};
}

std::shared_ptr<void> LoadMesh(const std::string& path, std::string& error) {
    std::string text;
    if (!Assets::ReadFile(path, text, error)) return nullptr;
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        error = path + ": " + (json.is_discarded() ? "malformed JSON" : "expected an object");
        return nullptr;
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->name = path;
    FieldContext context{path, "(mesh)", "", {}, {}, {}};
    ReadList(json, "positions", mesh->positions, context);
    ReadList(json, "normals", mesh->normals, context);
    ReadList(json, "uvs", mesh->uvs, context);
    std::vector<int> indices;
    ReadList(json, "indices", indices, context);
    for (int index : indices) {
        if (index < 0) {
            context.field = "indices";
            context.Fail("negative index");
            break;
        }
        mesh->indices.push_back(static_cast<std::uint32_t>(index));
    }
    if (context.errors.empty())
        if (std::string shape = CheckShape(*mesh); !shape.empty()) error = path + ": " + shape;
    if (!context.errors.empty()) error = context.errors.front();
    return error.empty() ? mesh : nullptr;
}

[[maybe_unused]] const bool registered = (Assets::RegisterLoader(typeid(Mesh), LoadMesh), true);

}  // namespace
}  // namespace wt
