/*
 * Registers the component and works out its joint matrices from the bones' current transforms, so
 * the result holds only until a bone or this object moves.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/engine/Reflection.h"

namespace wt {

WT_REGISTER_COMPONENT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Reflect(TypeBuilder<SkinnedMeshRenderer>& t) {
    t.Base<MeshRenderer>().Field("bones", &SkinnedMeshRenderer::bones);
}

void SkinnedMeshRenderer::JointMatrices(std::vector<glm::mat4>& out) const {
    out.assign(bones.size(), glm::mat4(1.0f));
    const glm::mat4 toMesh = transform().worldToLocalMatrix();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const GameObject* bone = bones[i].get();
        // Left as identity, a joint leaves its vertices where the mesh has them.
        if (!bone || i >= inverseBindMatrices.size()) continue;
        // Read from the right: mesh at rest to bone, bone to world, world to this object.
        out[i] = toMesh * bone->transform().localToWorldMatrix() * inverseBindMatrices[i];
    }
}

}  // namespace wt
