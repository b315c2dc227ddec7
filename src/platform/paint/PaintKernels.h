#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include <glm/glm.hpp>

#include "platform/assets/Texture.h"
#include "platform/paint/TexelMap.h"

namespace wt {

// The per-texel loops of mesh painting: counting changed texels and
// stamping shapes. They run on whole rows; counting allocates nothing.
namespace PaintKernels {

// The largest per-texel difference that still counts as unchanged: a texel
// differs when the sum of the absolute differences of its four channels
// exceeds threshold x 255, truncated (0.01 gives 2).
int DifferenceLimit(float threshold);

// Counts the texels i < count whose bit is set in `counted` (bit i % 32 of
// word i / 32) and whose RGBA8 values in `a` and `b` differ by more than `limit`.
// Texels of a zero word are not read.
std::uint32_t CountDifferingTexels(const std::uint8_t* a, const std::uint8_t* b, const std::uint32_t* counted,
                                   std::size_t count, int limit);
// The words of counted bits that `count` texels need.
constexpr std::size_t CountedWords(std::size_t count) { return (count + 31) / 32; }

// An affine map from a mesh's space into a shape's unit space (the unit ball
// of a sphere, the cube [-1,1]^3 of a decal).
struct ShapeTransform {
    glm::mat3 linear{1.0f};
    glm::vec3 offset{0.0f};

    static ShapeTransform From(const glm::mat4& meshToShape);
    glm::vec3 Apply(const glm::vec3& p) const { return linear * p + offset; }
};

// Blends `source` (sampled at the same UV) into the texels inside the unit
// ball, fully up to 1 - softness of the radius and fading to nothing at it.
struct SphereStamp {
    ShapeTransform toShape;
    const Texture* source = nullptr;
    float strength = 1.0f;  // opacity x pressure, 0..1
    float softness = 0.2f;
};

// Projects `image` along the shape's z axis onto the texels inside the unit
// cube, its colour blended by its alpha; the surface keeps its own alpha.
struct DecalStamp {
    ShapeTransform toShape;
    const Texture* image = nullptr;
    float strength = 1.0f;
};

// Each stamp writes into `target` (the map's size) and sets rowVersions[y] =
// version for every row it may have changed; it returns whether it reached
// any texel.
bool Stamp(const TexelMap& map, Texture& target, const SphereStamp& stamp, std::span<std::uint64_t> rowVersions,
           std::uint64_t version);
bool Stamp(const TexelMap& map, Texture& target, const DecalStamp& stamp, std::span<std::uint64_t> rowVersions,
           std::uint64_t version);

}  // namespace PaintKernels

}  // namespace wt
