#pragma once
#include <glm/glm.hpp>

#include "platform/assets/Mesh.h"

namespace wt {

// Procedural meshes centred on the origin, counter-clockwise seen from
// outside, with UVs in [0,1] that never overlap, so each texel of a paint
// texture belongs to one place on the surface.
namespace MeshFactory {
// The six faces sit in a 3x2 atlas (+X, -X, +Y / -Y, +Z, -Z) with a gutter.
Mesh Box(const glm::vec3& size);
// Lies in the XZ plane facing +Y; the whole UV square.
Mesh Plane(float width, float depth);
// Axis along Y; the side fills the lower half of the UV square, the caps the upper half.
Mesh Cylinder(float radius, float height, int segments = 32);
// Longitude along u, latitude along v.
Mesh Sphere(float radius, int segments = 32, int rings = 16);
// Axis along Y; `height` includes both caps. v follows the profile by arc length.
Mesh Capsule(float radius, float height, int segments = 32, int ringsPerCap = 8);
}  // namespace MeshFactory

}  // namespace wt
