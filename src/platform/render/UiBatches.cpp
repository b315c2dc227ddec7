/*
 * Groups quads into draw calls in one pass, comparing each quad only with the one before it.
 */
#include "platform/render/UiBatches.h"

namespace wt {

std::vector<UiBatch> BatchQuads(const UiDrawList& list) {
    std::vector<UiBatch> batches;
    for (std::size_t i = 0; i < list.quads.size(); ++i) {
        const UiQuad& quad = list.quads[i];
        if (!batches.empty()) {
            const UiQuad& last = list.quads[i - 1];
            // Equal quads further apart stay separate: textures A, A, B, A under one clip give
            // {0,2}, {2,1}, {3,1}.
            if (last.texture == quad.texture && last.clip == quad.clip) {
                ++batches.back().count;
                continue;
            }
        }
        batches.push_back(UiBatch{i, 1});
    }
    return batches;
}

}  // namespace wt
