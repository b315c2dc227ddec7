/*
 * Registers the mesh components and their reflected fields; the renderer draws an object only when
 * it has both, with a non-empty mesh and a material.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/assets/AssetCodec.h"

namespace wt {

WT_REGISTER_COMPONENT(MeshFilter);
WT_REGISTER_COMPONENT(MeshRenderer);

void MeshFilter::Reflect(TypeBuilder<MeshFilter>& t) { t.Field("mesh", &MeshFilter::mesh); }

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
    t.Field("materials", &MeshRenderer::materials)
        .Field("castShadows", &MeshRenderer::castShadows)
        .Field("receiveShadows", &MeshRenderer::receiveShadows);
}

}  // namespace wt
