#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/assets/AnimationClip.h"
#include "platform/assets/Material.h"
#include "platform/assets/Mesh.h"

namespace wt {

// One drawable piece of a model node: a triangle mesh and the material it wears.
struct ModelPrimitive {
    std::shared_ptr<Mesh> mesh;
    int material = -1;  // index into Model::materials; -1 wears the default look
};

// The most bones one skin may have: what the skinning shader holds.
inline constexpr std::size_t kMaxSkinJoints = 48;

// The bones a skinned mesh follows: node indices, and for each the matrix
// from the mesh's space into the bone's space at rest.
struct ModelSkin {
    std::vector<int> joints;
    std::vector<glm::mat4> inverseBindMatrices;
};

// A node of a model's tree, in its parent's space.
struct ModelNode {
    std::string name;
    int parent = -1;
    std::vector<int> children;
    glm::vec3 translation{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    std::vector<ModelPrimitive> primitives;
    int skin = -1;  // index into Model::skins: the primitives are skinned
};

// A model file (glTF 2.0 binary, assets/models/NAME.glb) as loaded: named
// nodes with their meshes and materials, shared by every copy placed in a
// scene. Fields of type std::shared_ptr<Model> name one by path.
struct Model {
    std::string path;
    std::vector<ModelNode> nodes;
    std::vector<int> roots;  // nodes of the default scene without a parent
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<ModelSkin> skins;
    std::vector<AnimationClip> clips;  // channels name their nodes

    // The first node of that name, or null.
    const ModelNode* FindNode(std::string_view name) const;
};

// Reads a .glb file's bytes. Null with "PATH: reason" when the file is not a
// model we can show (missing buffers, indices out of range, primitives other
// than triangle lists, ...).
std::shared_ptr<Model> ParseGlb(const std::string& path, const std::string& bytes, std::string& error);

// A mesh of a model by "models/NAME.glb#NODE" (its first primitive, or
// "#NODE/2" for the third); null with a reason when there is none.
std::shared_ptr<Mesh> ModelMesh(const std::string& reference, std::string& error);

}  // namespace wt
