// Meshes as JSON lists: {"positions": [[x,y,z]...], "normals": [...], "uvs": [[u,v]...], "indices": [...]},
// or a procedural shape: {"primitive": "Box", ...} (see PrimitiveMesh.h), or a
// model's part: "models/NAME.glb#NODE".
#include "platform/assets/Assets.h"
#include "platform/assets/Mesh.h"
#include "platform/assets/Model.h"
#include "platform/assets/PrimitiveMesh.h"
#include "platform/engine/ListCodec.h"
#include "platform/engine/MathCodecs.h"
#include "platform/engine/Reflection.h"

namespace wt {
namespace {

// A missing list leaves out untouched, which lets normals and uvs be optional.
template <class T>
void ReadList(const nlohmann::json& json, const char* key, std::vector<T>& out, FieldContext& context) {
    if (!json.contains(key)) return;
    context.field = key;
    FieldCodec<std::vector<T>>::Read(json[key], out, context);
}

// Returns an empty string when the lists fit together. Normals and uvs may be absent, but if given
// need one entry per position. The index test keeps triangles within the vertices: with 8
// positions, 7 is the highest index accepted.
std::string CheckShape(const Mesh& mesh) {
    const std::size_t vertices = mesh.positions.size();
    if (!mesh.normals.empty() && mesh.normals.size() != vertices) return "normals and positions differ in count";
    if (!mesh.uvs.empty() && mesh.uvs.size() != vertices) return "uvs and positions differ in count";
    if (mesh.indices.size() % 3 != 0) return "indices are not whole triangles";
    for (std::uint32_t index : mesh.indices)
        if (index >= vertices) return "index " + std::to_string(index) + " is past the last vertex";
    return {};
}

// Joins all of the context's errors, one per line, so a shape with several bad parameters can be
// corrected in one go.
std::shared_ptr<void> LoadPrimitive(const std::string& path, const nlohmann::json& json, FieldContext& context,
                                    std::string& error) {
    std::shared_ptr<Mesh> mesh = BuildPrimitiveMesh(json, context);
    if (!mesh) {
        error = context.errors.empty() ? path + ": not a shape" : context.errors.front();
        for (std::size_t i = 1; i < context.errors.size(); ++i) error += "\n" + context.errors[i];
        return nullptr;
    }
    mesh->name = path;
    return mesh;
}

std::shared_ptr<void> LoadMesh(const std::string& path, std::string& error) {
    // Tested before any reading, because such a path names a part inside a model and not a JSON
    // file.
    if (path.find(".glb#") != std::string::npos) return ModelMesh(path, error);
    nlohmann::json json;
    if (!Assets::ReadJsonObject(path, json, error)) return nullptr;
    FieldContext context{path, "(mesh)", "", {}, {}, {}};
    // A "primitive" key decides the format for the whole object; the list keys are then not read
    // here.
    if (json.contains("primitive")) return LoadPrimitive(path, json, context, error);
    auto mesh = std::make_shared<Mesh>();
    mesh->name = path;
    ReadList(json, "positions", mesh->positions, context);
    ReadList(json, "normals", mesh->normals, context);
    ReadList(json, "uvs", mesh->uvs, context);
    // Read as signed numbers so a negative one can be refused below; cast straight to unsigned, -1
    // would become 4294967295.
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
    // The shape is checked only when all lists were read cleanly, since a list cut short by an
    // error would give a misleading complaint about counts.
    if (context.errors.empty())
        if (std::string shape = CheckShape(*mesh); !shape.empty()) error = path + ": " + shape;
    if (!context.errors.empty()) error = context.errors.front();
    // Success is judged by error being empty, so the caller has to pass in an empty string.
    return error.empty() ? mesh : nullptr;
}

// Runs during static initialisation and ties the Mesh type to LoadMesh.
[[maybe_unused]] const bool registered = (Assets::RegisterLoader(typeid(Mesh), LoadMesh), true);

}  // namespace
}  // namespace wt
