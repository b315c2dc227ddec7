#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

// The few primitives the Showroom needs, centred on the origin, with normals
// and UVs. To be replaced by the shared mesh factory once it lands.
namespace wt::ShowroomShapes {

std::shared_ptr<Mesh> Box(glm::vec3 size);
// A square on the XZ plane facing up; UVs repeat `tiles` times across it.
std::shared_ptr<Mesh> Plane(float size, float tiles);
std::shared_ptr<Mesh> Sphere(float radius, int slices, int stacks);
// Along Y, with caps.
std::shared_ptr<Mesh> Cylinder(float radius, float height, int slices);

}  // namespace wt::ShowroomShapes
