#include "bot/DirtyPatches.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/paint/PaintKernels.h"
#include "platform/render/MeshRenderer.h"
#include "washing/Washable.h"

namespace washtown {

namespace {

constexpr int kSampleStep = 2;  // every other texel of every other row is plenty to aim

// The paintable builds its map on first use; before that the counter's
// reference has the size the paint texture will have.
std::shared_ptr<const wt::TexelMap> MapOf(const Washable& surface, const wt::Texture& reference) {
    if (const auto& map = surface.Paintable()->texelMap()) return map;
    const auto* filter = surface.GetComponent<wt::MeshFilter>();
    if (!filter || !filter->mesh) return nullptr;
    return wt::TexelMap::For(filter->mesh, reference.width, reference.height);
}

bool Unchanged(const std::uint8_t* a, const std::uint8_t* b, int limit) {
    int difference = 0;
    for (int channel = 0; channel < 4; ++channel) difference += std::abs(int(a[channel]) - int(b[channel]));
    return difference <= limit;
}

// The dirty texel nearest the block's mean: a block across a box's edge
// has its mean inside the box, but this point lies on the surface.
glm::vec3 Central(const std::vector<glm::vec3>& points) {
    glm::vec3 mean(0.0f);
    for (const glm::vec3& p : points) mean += p;
    mean /= float(points.size());
    return *std::min_element(points.begin(), points.end(), [&](const glm::vec3& a, const glm::vec3& b) {
        return glm::distance(a, mean) < glm::distance(b, mean);
    });
}

}  // namespace

std::vector<DirtyPatch> FindDirtyPatches(const Washable& surface) {
    std::vector<DirtyPatch> patches;
    const wt::Paintable* paintable = surface.Paintable();
    const wt::ChangeCounter* counter = surface.changeCounter.get();
    if (!paintable || !counter || !counter->referenceTexture) return patches;
    const wt::Texture& reference = *counter->referenceTexture;
    const std::shared_ptr<const wt::TexelMap> mapHolder = MapOf(surface, reference);
    if (!mapHolder || reference.width != mapHolder->width || reference.height != mapHolder->height) return patches;
    const wt::TexelMap& map = *mapHolder;
    const wt::Texture* paint = paintable->paintTexture().get();
    if (paint && paint->width != map.width) paint = nullptr;
    const int limit = wt::PaintKernels::DifferenceLimit(counter->threshold);
    const glm::mat4 toWorld = surface.transform().localToWorldMatrix();
    for (const wt::TexelMap::Tile& tile : map.tiles) {
        std::vector<glm::vec3> dirty;
        for (int y = tile.y0; y < tile.y1; y += kSampleStep)
            for (int x = tile.x0; x < tile.x1; x += kSampleStep) {
                const std::size_t i = map.Index(x, y);
                if (!counter->Counts(map, x, y) || std::isnan(map.x[i])) continue;
                if (paint && !Unchanged(paint->Row(y) + x * 4, reference.Row(y) + x * 4, limit)) continue;
                dirty.emplace_back(map.x[i], map.y[i], map.z[i]);
            }
        if (dirty.empty()) continue;
        patches.push_back({glm::vec3(toWorld * glm::vec4(Central(dirty), 1.0f)), static_cast<int>(dirty.size())});
    }
    std::stable_sort(patches.begin(), patches.end(),
                     [](const DirtyPatch& a, const DirtyPatch& b) { return a.dirtyTexels > b.dirtyTexels; });
    return patches;
}

}  // namespace washtown
