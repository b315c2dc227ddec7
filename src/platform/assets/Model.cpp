/*
 * Loads whole .glb models and picks single meshes out of them. LoadModel, registered for the Model
 * type, reads the bytes and leaves the parsing to ParseGlb. ModelMesh splits a reference into
 * file, node and primitive number, gets the model through Assets::Load and looks the part up in
 * it.
 */
#include "platform/assets/Model.h"

#include <charconv>

#include "platform/assets/Assets.h"

namespace wt {
namespace {

std::shared_ptr<void> LoadModel(const std::string& path, std::string& error) {
    std::string bytes;
    if (!Assets::ReadFile(path, bytes, error)) return nullptr;
    return ParseGlb(path, bytes, error);
}

[[maybe_unused]] const bool registered = (Assets::RegisterLoader(typeid(Model), LoadModel), true);

}  // namespace

const ModelNode* Model::FindNode(std::string_view name) const {
    for (const ModelNode& node : nodes)
        if (node.name == name) return &node;
    return nullptr;
}

std::shared_ptr<Mesh> ModelMesh(const std::string& reference, std::string& error) {
    // Without a '#', the whole reference is the file and the node name is empty.
    const std::size_t hash = reference.find('#');
    const std::string file = reference.substr(0, hash);
    std::string node = hash == std::string::npos ? std::string() : reference.substr(hash + 1);
    std::size_t primitive = 0;
    // Only the last slash counts: "Arm/2" means primitive 2 of node "Arm". The text after it must
    // be a number to its very end, so "Arm/" and "Arm/2x" are refused.
    if (const std::size_t slash = node.rfind('/'); slash != std::string::npos) {
        const char* first = node.data() + slash + 1;
        const char* last = node.data() + node.size();
        if (auto [end, failure] = std::from_chars(first, last, primitive); failure != std::errc() || end != last) {
            error = "'" + reference + "': expected a primitive number after '/'";
            return nullptr;
        }
        node.resize(slash);
    }
    auto model = Assets::Load<Model>(file, error);
    if (!model) return nullptr;
    const ModelNode* found = model->FindNode(node);
    if (!found) {
        error = file + ": no node '" + node + "'";
        return nullptr;
    }
    // Also catches a node without primitives, where even number 0 is out of range.
    if (primitive >= found->primitives.size()) {
        error = file + ": node '" + node + "' has no mesh" + (primitive ? " " + std::to_string(primitive) : "");
        return nullptr;
    }
    return found->primitives[primitive].mesh;
}

}  // namespace wt
