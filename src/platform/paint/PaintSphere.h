#pragma once
#include "platform/paint/PaintBrush.h"
#include "platform/paint/ShowerMode.h"

namespace wt {

// Paints its texture, texel for texel at the same UV, into everything inside
// an ellipsoid: `radius` times the shape scale of the current shower mode, in
// the stamp's rotation, with a soft edge.
class PaintSphere : public PaintBrush {
public:
    static void Reflect(TypeBuilder<PaintSphere>& t);

    glm::mat4 ShapeFromWorld(const glm::vec3& worldPosition, const glm::quat& worldRotation) const override;
    float Reach() const override;
    bool StampTexels(const TexelMap& map, Texture& target, const glm::mat4& meshToShape, float pressure,
                     std::span<std::uint64_t> rowVersions, std::uint64_t version) const override;

    glm::vec3 Scale() const;  // of the current shower mode

    float radius = 0.1f;
    glm::vec3 scaleHorizontal{1.0f};
    glm::vec3 scaleVertical{1.0f};
    float softness = 0.2f;  // the outer part of the radius over which paint fades out
};

}  // namespace wt
