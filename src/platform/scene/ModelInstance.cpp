#include "platform/scene/ModelInstance.h"

#include <filesystem>

#include "platform/render/MeshRenderer.h"

namespace wt {
namespace {

// What a primitive without a material wears: plain white.
std::shared_ptr<Material> DefaultMaterial() {
    static const auto material = [] {
        auto made = std::make_shared<Material>();
        made->name = "(model default)";
        return made;
    }();
    return material;
}

void AddMesh(GameObject& object, const Model& model, const ModelPrimitive& primitive) {
    object.AddComponent<MeshFilter>().mesh = primitive.mesh;
    const bool known = primitive.material >= 0 && static_cast<std::size_t>(primitive.material) < model.materials.size();
    object.AddComponent<MeshRenderer>().SetMaterial(known ? model.materials[static_cast<std::size_t>(primitive.material)]
                                                          : DefaultMaterial());
}

void BuildNode(World& world, const Model& model, int index, Transform& parent) {
    const ModelNode& node = model.nodes[static_cast<std::size_t>(index)];
    GameObject& object = world.CreateObject(node.name, &parent);
    Transform& t = object.transform();
    t.localPosition = node.translation;
    t.localRotation = node.rotation;
    t.localScale = node.scale;
    for (std::size_t p = 0; p < node.primitives.size(); ++p) {
        if (p == 0) AddMesh(object, model, node.primitives[p]);
        else AddMesh(world.CreateObject(node.name + "." + std::to_string(p), &t), model, node.primitives[p]);
    }
    for (int child : node.children) BuildNode(world, model, child, t);
}

}  // namespace

GameObject& BuildModel(World& world, const Model& model, int scene, Transform* parent) {
    GameObject& root = world.CreateObject(std::filesystem::path(model.path).stem().string(), parent);
    if (!parent) world.MoveToScene(root, scene);
    for (int node : model.roots) BuildNode(world, model, node, root.transform());
    return root;
}

}  // namespace wt
