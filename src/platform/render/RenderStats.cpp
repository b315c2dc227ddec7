/*
 * Works out what a gathered frame costs from its lists alone, without touching a backend: sky,
 * shadow casters, meshes and particles first, then the UI on top.
 */
#include "platform/render/RenderFrame.h"
#include "platform/render/UiBatches.h"

namespace wt {

namespace {

RenderStats SceneStats(const RenderFrame& frame) {
    RenderStats stats;
    // The sky: one full-screen triangle.
    stats.drawCalls = 1;
    stats.setPassCalls = 1;
    stats.vertices = 3;
    if (!frame.hasCamera) return stats;
    if (frame.shadows) {
        bool passBound = false;
        for (const DrawItem& item : frame.items) {
            if (!item.castShadows) continue;
            // The casters share one set-pass call, counted at the first of them, so a frame
            // without casters adds none.
            if (!passBound) ++stats.setPassCalls;
            passBound = true;
            ++stats.drawCalls;
            stats.vertices += item.mesh->positions.size();
        }
    }
    const Material* bound = nullptr;
    for (const DrawItem& item : frame.items) {
        // Relies on the items being sorted by material: A, A, B counts two bindings, while A, B, A
        // would count three.
        if (item.material.get() != bound || !bound) ++stats.setPassCalls;
        bound = item.material.get();
        ++stats.drawCalls;
        stats.vertices += item.mesh->positions.size();
    }
    if (!frame.billboards.empty()) {
        ++stats.setPassCalls;
        ++stats.drawCalls;
        stats.vertices += frame.billboards.size();
    }
    return stats;
}

}  // namespace

RenderStats RenderStats::Of(const RenderFrame& frame) {
    RenderStats stats = SceneStats(frame);
    if (!frame.ui.quads.empty()) {
        ++stats.setPassCalls;
        // One draw call per batch but four vertices per quad: three quads in one batch add 1 call
        // and 12 vertices.
        stats.drawCalls += static_cast<int>(BatchQuads(frame.ui).size());
        stats.vertices += frame.ui.quads.size() * 4;
    }
    return stats;
}

}  // namespace wt
