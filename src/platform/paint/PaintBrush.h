#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/assets/Texture.h"
#include "platform/engine/Engine.h"
#include "platform/paint/TexelMap.h"

namespace wt {

class Paintable;

// What the paint tools share: a source texture, an opacity and the usable
// flag the game keeps on each tool. A tool paints a stamp of its shape,
// placed at a world position and turned by a rotation (its z axis points
// into the surface).
class PaintBrush : public Component {
public:
    static void Reflect(TypeBuilder<PaintBrush>& t);

    // Paints every enabled paintable the stamp reaches; returns how many took paint.
    int HandleHitPoint(const glm::vec3& worldPosition, const glm::quat& worldRotation, float pressure = 1.0f) const;
    // Paints one surface, such as the one a ray hit.
    bool PaintOn(Paintable& surface, const glm::vec3& worldPosition, const glm::quat& worldRotation,
                 float pressure = 1.0f) const;

    // Maps world space into the shape's unit space.
    virtual glm::mat4 ShapeFromWorld(const glm::vec3& worldPosition, const glm::quat& worldRotation) const = 0;
    // The world distance from the stamp's centre beyond which nothing is painted.
    virtual float Reach() const = 0;
    virtual bool StampTexels(const TexelMap& map, Texture& target, const glm::mat4& meshToShape, float pressure,
                             std::span<std::uint64_t> rowVersions, std::uint64_t version) const = 0;

    bool initialized = false;  // usable flag: the game paints only through a tool that has it
    float opacity = 1.0f;
    std::shared_ptr<Texture> texture;  // what the tool lays down

protected:
    // Maps world space into the unit space of a shape with these half extents,
    // centred on the stamp and turned with it.
    static glm::mat4 StampSpace(const glm::vec3& extent, const glm::vec3& worldPosition, const glm::quat& worldRotation);

private:
    mutable bool warnedNoTexture_ = false;  // the spray paints every frame; one line is enough
};

}  // namespace wt
