/*
 * Supplies the box shape for a brush: ShapeFromWorld maps the box to -1..1 on each axis, Reach
 * bounds it for the early overlap test, and StampTexels passes the image to the decal kernel.
 */
#include "platform/paint/PaintDecal.h"

#include <cmath>

#include "platform/engine/Reflection.h"
#include "platform/paint/PaintKernels.h"

namespace wt {

WT_REGISTER_COMPONENT(PaintDecal);

void PaintDecal::Reflect(TypeBuilder<PaintDecal>& t) {
    t.Base<PaintBrush>().Field("radius", &PaintDecal::radius).Field("depth", &PaintDecal::depth);
}

glm::mat4 PaintDecal::ShapeFromWorld(const glm::vec3& worldPosition, const glm::quat& worldRotation) const {
    return StampSpace(glm::vec3(radius, radius, radius * depth), worldPosition, worldRotation);
}

// The distance from centre to corner: radius 0.1 and depth 1 give 0.1 x sqrt(3), about 0.173.
float PaintDecal::Reach() const { return std::abs(radius) * std::sqrt(2.0f + depth * depth); }

bool PaintDecal::StampTexels(const TexelMap& map, Texture& target, const glm::mat4& meshToShape, float pressure,
                             std::span<std::uint64_t> rowVersions, std::uint64_t version) const {
    // The kernel clamps this strength to 0..1.
    const PaintKernels::DecalStamp stamp{PaintKernels::ShapeTransform::From(meshToShape), texture.get(),
                                         opacity * pressure};
    return PaintKernels::Stamp(map, target, stamp, rowVersions, version);
}

}  // namespace wt
