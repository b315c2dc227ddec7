/*
 * Carries a stamp from a world position to the surfaces it may touch. HandleHitPoint narrows the
 * enabled surfaces by Reach and passes each to PaintOn, which hands the brush itself to the
 * surface. Derived tools supply the shape, and can build its transform with StampSpace.
 */
#include "platform/paint/PaintBrush.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/assets/AssetCodec.h"
#include "platform/paint/Paintable.h"

namespace wt {

void PaintBrush::Reflect(TypeBuilder<PaintBrush>& t) {
    t.Field("initialized", &PaintBrush::initialized)
        .Field("opacity", &PaintBrush::opacity)
        .Field("texture", &PaintBrush::texture);
}

int PaintBrush::HandleHitPoint(const glm::vec3& worldPosition, const glm::quat& worldRotation, float pressure) const {
    int painted = 0;
    // A copy: what painting sets off may enable or disable surfaces.
    const std::vector<Paintable*> surfaces = Paintable::Enabled();
    // Enabled state is tested again here because an earlier surface's paint may have switched this
    // one off.
    for (Paintable* surface : surfaces)
        if (surface->isActiveAndEnabled() && surface->Overlaps(worldPosition, Reach()) && PaintOn(*surface, worldPosition, worldRotation, pressure))
            ++painted;
    return painted;
}

bool PaintBrush::PaintOn(Paintable& surface, const glm::vec3& worldPosition, const glm::quat& worldRotation,
                         float pressure) const {
    if (!texture) {
        if (!warnedNoTexture_) Log::Warning(type().name + " on " + gameObject().path() + " has no texture to paint with");
        warnedNoTexture_ = true;
        return false;
    }
    return surface.Paint(*this, worldPosition, worldRotation, pressure);
}

glm::mat4 PaintBrush::StampSpace(const glm::vec3& extent, const glm::vec3& worldPosition,
                                 const glm::quat& worldRotation) {
    // Keeps a zero extent from dividing by zero.
    const glm::vec3 safe = glm::max(glm::abs(extent), glm::vec3(1e-6f));
    // Applied right to left: move to the stamp's centre, undo its rotation, then divide by the
    // extents. With extent 0.5, a point 0.25 along the stamp's x axis maps to 0.5.
    return glm::scale(glm::mat4(1.0f), 1.0f / safe) * glm::mat4_cast(glm::conjugate(worldRotation)) *
           glm::translate(glm::mat4(1.0f), -worldPosition);
}

}  // namespace wt
