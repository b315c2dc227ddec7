/*
 * Copies a model's node tree into world objects in two passes. The first walks down from the
 * model's roots, creating an object per node with its transform and meshes, and notes each skinned
 * renderer. The second binds those renderers to their bones. Only then does a model with clips get
 * its animation components, on the root.
 */
#include "platform/scene/ModelInstance.h"

#include <filesystem>

#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace wt {
namespace {

// What a primitive without a material wears: plain white.
std::shared_ptr<Material> DefaultMaterial() {
    // Made once and shared by all primitives that lack a material, so a change to it would show on
    // each of them.
    static const auto material = [] {
        auto made = std::make_shared<Material>();
        made->name = "(model default)";
        return made;
    }();
    return material;
}

// The state of one build: BuildNode fills objects and, through AddMesh, skinned; BindSkins then
// reads both.
struct Builder {
    World& world;
    const Model& model;
    // Sized to the node count before the build starts, since BuildNode writes by index and joints
    // are node indices.
    std::vector<GameObject*> objects;                         // by node
    std::vector<std::pair<SkinnedMeshRenderer*, int>> skinned;  // renderer, skin

    void AddMesh(GameObject& object, const ModelNode& node, const ModelPrimitive& primitive) {
        object.AddComponent<MeshFilter>().mesh = primitive.mesh;
        // A negative index means no material; one past the end of the list is treated the same
        // way, and both get the default.
        const bool known = primitive.material >= 0 && static_cast<std::size_t>(primitive.material) < model.materials.size();
        MeshRenderer* renderer = nullptr;
        if (node.skin >= 0) {
            auto& skin = object.AddComponent<SkinnedMeshRenderer>();
            skinned.emplace_back(&skin, node.skin);
            renderer = &skin;
        } else {
            renderer = &object.AddComponent<MeshRenderer>();
        }
        renderer->SetMaterial(known ? model.materials[static_cast<std::size_t>(primitive.material)] : DefaultMaterial());
    }

    void BuildNode(int index, Transform& parent);

    // Bones are objects of this copy, found once every node is built.
    void BindSkins() {
        // A joint can be a node that comes later in the walk than the mesh it moves, so binding
        // during the walk could meet an object that does not exist yet.
        for (auto& [renderer, skinIndex] : skinned) {
            const ModelSkin& skin = model.skins[static_cast<std::size_t>(skinIndex)];
            renderer->inverseBindMatrices = skin.inverseBindMatrices;
            for (int joint : skin.joints) renderer->bones.emplace_back(objects[static_cast<std::size_t>(joint)]);
        }
    }
};

void Builder::BuildNode(int index, Transform& parent) {
    const ModelNode& node = model.nodes[static_cast<std::size_t>(index)];
    GameObject& object = world.CreateObject(node.name, &parent);
    // Recorded under the node's index, not in visiting order, because skins name their joints by
    // that index.
    objects[static_cast<std::size_t>(index)] = &object;
    Transform& t = object.transform();
    t.localPosition = node.translation;
    t.localRotation = node.rotation;
    t.localScale = node.scale;
    for (std::size_t p = 0; p < node.primitives.size(); ++p) {
        // The first primitive sits on the node's own object. Later ones get child objects whose
        // transforms are left as created, so they follow the node.
        if (p == 0) AddMesh(object, node, node.primitives[p]);
        else AddMesh(world.CreateObject(node.name + "." + std::to_string(p), &t), node, node.primitives[p]);
    }
    for (int child : node.children) BuildNode(child, t);
}

}  // namespace

GameObject& BuildModel(World& world, const std::shared_ptr<Model>& model, int scene, Transform* parent) {
    GameObject& root = world.CreateObject(std::filesystem::path(model->path).stem().string(), parent);
    // Applies to a root without a parent only; with a parent the scene argument goes unused.
    if (!parent) world.MoveToScene(root, scene);
    Builder builder{world, *model, std::vector<GameObject*>(model->nodes.size(), nullptr), {}};
    for (int node : model->roots) builder.BuildNode(node, root.transform());
    builder.BindSkins();
    if (!model->clips.empty()) {
        auto& animator = root.AddComponent<Animator>();
        std::vector<std::string> poses;
        for (const AnimationClip& clip : model->clips)
            if (clip.name != animator.defaultPose()) poses.push_back(clip.name);
        animator.SetPoses(std::move(poses));
        root.AddComponent<ClipPlayer>().model = model;
    }
    return root;
}

}  // namespace wt
