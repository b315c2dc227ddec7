#pragma once
#include "platform/paint/PaintBrush.h"

namespace wt {

// Projects its texture, as an image, along the stamp's z axis onto what lies
// in a box `radius` wide each way and `radius` x `depth` deep, blended by the
// image's alpha.
class PaintDecal : public PaintBrush {
public:
    static void Reflect(TypeBuilder<PaintDecal>& t);

    glm::mat4 ShapeFromWorld(const glm::vec3& worldPosition, const glm::quat& worldRotation) const override;
    float Reach() const override;
    bool StampTexels(const TexelMap& map, Texture& target, const glm::mat4& meshToShape, float pressure,
                     std::span<std::uint64_t> rowVersions, std::uint64_t version) const override;

    float radius = 0.1f;
    float depth = 1.0f;
};

}  // namespace wt
