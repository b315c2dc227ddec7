#include "platform/render/MeshRenderer.h"

namespace wt {

WT_REGISTER_COMPONENT(MeshFilter);
WT_REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
    t.Field("castShadows", &MeshRenderer::castShadows).Field("receiveShadows", &MeshRenderer::receiveShadows);
}

}  // namespace wt
