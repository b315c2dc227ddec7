/*
 * Turns a box-shaped piece of road into the two triangles of its top face, appended to buffers
 * that several pieces can share.
 */
#include "platform/navigation/RoadSurface.h"

#include "platform/engine/EnabledList.h"
#include "platform/engine/Reflection.h"

namespace wt {

WT_REGISTER_COMPONENT(RoadSurface);

void RoadSurface::OnEnable() { Enlist(*this); }
void RoadSurface::OnDisable() { Delist(*this); }

void RoadSurface::Reflect(TypeBuilder<RoadSurface>& t) { t.Field("size", &RoadSurface::size); }

void RoadSurface::AppendTop(std::vector<glm::vec3>& vertices, std::vector<int>& triangles) const {
    const glm::vec3 half = size * 0.5f;
    // Indices continue after the vertices already gathered: with 8 present, the triangles are 8,
    // 9, 10 and 8, 10, 11.
    const int first = static_cast<int>(vertices.size());
    for (const glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, 1), glm::vec2(1, -1)})
        vertices.push_back(transform().TransformPoint({corner.x * half.x, half.y, corner.y * half.z}));
    // Wound so Recast sees the face pointing up.
    for (const int i : {0, 1, 2, 0, 2, 3}) triangles.push_back(first + i);
}

}  // namespace wt
