/*
 * Turns a sphere brush's settings into the stamp that PaintKernels blends. ShapeFromWorld sizes
 * the ellipsoid by Scale() times radius, and Reach derives its extent from the same two values.
 * Both ask for the shower mode on each call, so a switch affects the next stamp.
 */
#include "platform/paint/PaintSphere.h"

#include <algorithm>

#include "platform/engine/Reflection.h"
#include "platform/paint/PaintKernels.h"

namespace wt {

WT_REGISTER_COMPONENT(PaintSphere);

void PaintSphere::Reflect(TypeBuilder<PaintSphere>& t) {
    t.Base<PaintBrush>()
        .Field("radius", &PaintSphere::radius)
        .Field("scaleHorizontal", &PaintSphere::scaleHorizontal)
        .Field("scaleVertical", &PaintSphere::scaleVertical)
        .Field("softness", &PaintSphere::softness);
}

glm::vec3 PaintSphere::Scale() const {
    return PaintSettings::showerMode() == ShowerMode::Vertical ? scaleVertical : scaleHorizontal;
}

glm::mat4 PaintSphere::ShapeFromWorld(const glm::vec3& worldPosition, const glm::quat& worldRotation) const {
    return StampSpace(Scale() * radius, worldPosition, worldRotation);
}

float PaintSphere::Reach() const {
    // Absolute values let a mirrored axis count: radius 0.1 with scale (1, -3, 2) reaches 0.3.
    const glm::vec3 s = glm::abs(Scale());
    return radius * std::max({s.x, s.y, s.z});
}

bool PaintSphere::StampTexels(const TexelMap& map, Texture& target, const glm::mat4& meshToShape, float pressure,
                              std::span<std::uint64_t> rowVersions, std::uint64_t version) const {
    // Pressure scales the opacity, not the size: 0.5 x 0.5 gives strength 0.25.
    const PaintKernels::SphereStamp stamp{PaintKernels::ShapeTransform::From(meshToShape), texture.get(),
                                          opacity * pressure, softness};
    return PaintKernels::Stamp(map, target, stamp, rowVersions, version);
}

}  // namespace wt
