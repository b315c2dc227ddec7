#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/MeshRenderer.h"

namespace wt {

// Draws its object's mesh bent by bones: each vertex follows up to four of
// `bones` by weight (the mesh's joints index this list). The matrices take
// the mesh at rest into each bone's space; a model sets both.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static void Reflect(TypeBuilder<SkinnedMeshRenderer>& t);

    std::vector<Ref<GameObject>> bones;
    std::vector<glm::mat4> inverseBindMatrices;

    // Each bone's pose in this object's space, as the shader wants it; a
    // missing bone holds its rest pose.
    void JointMatrices(std::vector<glm::mat4>& out) const;
};

}  // namespace wt
