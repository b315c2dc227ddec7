/*
 * Builds simple meshes by filling parallel lists of positions, normals and UVs, then joining them
 * by index into triangles. Box and Plane are put together from flat quads, while Sphere and
 * Cylinder step round a circle and repeat its first column at the end, so the texture can run from
 * 0 to 1 without jumping back. Every call makes a new mesh. Slice and stack counts must be at
 * least 1, since they are used as divisors.
 */
#include "app/ShowroomShapes.h"

#include <cmath>

namespace wt::ShowroomShapes {
namespace {

constexpr float kTau = 6.28318531f;

// Appends a quad spanned by `u` and `v` from `corner`. It has its own four vertices, so
// neighbouring faces keep separate normals and edges look sharp. `normal` is stored as given, not
// worked out from the sides.
void AddQuad(Mesh& mesh, glm::vec3 corner, glm::vec3 u, glm::vec3 v, glm::vec3 normal, glm::vec2 uvScale) {
    // Indices count from the vertices already there: a box's second face starts at 4 and adds 4,
    // 5, 6 and 4, 6, 7.
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    const glm::vec3 corners[4] = {corner, corner + u, corner + u + v, corner + v};
    const glm::vec2 uvs[4] = {{0, 0}, {uvScale.x, 0}, uvScale, {0, uvScale.y}};
    for (int i = 0; i < 4; ++i) {
        mesh.positions.push_back(corners[i]);
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(uvs[i]);
    }
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Braced index lists refuse an implicit narrowing from int, hence this cast.
std::uint32_t Index(int i) { return static_cast<std::uint32_t>(i); }

}  // namespace

std::shared_ptr<Mesh> Box(glm::vec3 size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Box";
    const glm::vec3 h = size * 0.5f;
    const glm::vec2 one(1.0f);
    AddQuad(*mesh, {-h.x, -h.y, h.z}, {2 * h.x, 0, 0}, {0, 2 * h.y, 0}, {0, 0, 1}, one);
    AddQuad(*mesh, {h.x, -h.y, -h.z}, {-2 * h.x, 0, 0}, {0, 2 * h.y, 0}, {0, 0, -1}, one);
    AddQuad(*mesh, {h.x, -h.y, h.z}, {0, 0, -2 * h.z}, {0, 2 * h.y, 0}, {1, 0, 0}, one);
    AddQuad(*mesh, {-h.x, -h.y, -h.z}, {0, 0, 2 * h.z}, {0, 2 * h.y, 0}, {-1, 0, 0}, one);
    AddQuad(*mesh, {-h.x, h.y, h.z}, {2 * h.x, 0, 0}, {0, 0, -2 * h.z}, {0, 1, 0}, one);
    AddQuad(*mesh, {-h.x, -h.y, -h.z}, {2 * h.x, 0, 0}, {0, 0, 2 * h.z}, {0, -1, 0}, one);
    return mesh;
}

std::shared_ptr<Mesh> Plane(float size, float tiles) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Plane";
    const float h = size * 0.5f;
    // UVs run from 0 to `tiles`, so repetition relies on the texture wrapping.
    AddQuad(*mesh, {-h, 0, -h}, {size, 0, 0}, {0, 0, size}, {0, 1, 0}, glm::vec2(tiles));
    return mesh;
}

std::shared_ptr<Mesh> Sphere(float radius, int slices, int stacks) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Sphere";
    for (int stack = 0; stack <= stacks; ++stack) {
        const float v = static_cast<float>(stack) / static_cast<float>(stacks);
        // Runs from 0 at the top pole to half a turn at the bottom, so v grows downwards.
        const float polar = v * kTau * 0.5f;
        for (int slice = 0; slice <= slices; ++slice) {
            const float u = static_cast<float>(slice) / static_cast<float>(slices);
            const float azimuth = u * kTau;
            // Has length 1, so it serves both as the normal and, scaled, as the position.
            const glm::vec3 n(std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth));
            mesh->positions.push_back(n * radius);
            mesh->normals.push_back(n);
            mesh->uvs.push_back({u, v});
        }
    }
    const int row = slices + 1;
    for (int stack = 0; stack < stacks; ++stack)
        for (int slice = 0; slice < slices; ++slice) {
            // `b` lies one row below `a`. With 32 slices a row has 33 vertices, so stack 1, slice
            // 2 gives a = 35 and b = 68. At the poles one triangle of each pair has no area.
            const int a = stack * row + slice, b = a + row;
            mesh->indices.insert(mesh->indices.end(), {Index(a), Index(b), Index(a + 1), Index(a + 1), Index(b), Index(b + 1)});
        }
    return mesh;
}

std::shared_ptr<Mesh> Cylinder(float radius, float height, int slices) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Cylinder";
    const float h = height * 0.5f;
    for (int slice = 0; slice <= slices; ++slice) {
        const float u = static_cast<float>(slice) / static_cast<float>(slices);
        const glm::vec3 n(std::cos(u * kTau), 0.0f, std::sin(u * kTau));
        // Vertices go in as bottom and top pairs, so slice 1 starts at index 2 and joins 2, 3, 4
        // and 4, 3, 5.
        for (float y : {-h, h}) {
            mesh->positions.push_back(n * radius + glm::vec3(0, y, 0));
            mesh->normals.push_back(n);
            mesh->uvs.push_back({u, y > 0 ? 1.0f : 0.0f});
        }
    }
    for (int slice = 0; slice < slices; ++slice) {
        const int a = slice * 2;
        mesh->indices.insert(mesh->indices.end(), {Index(a), Index(a + 1), Index(a + 2), Index(a + 2), Index(a + 1), Index(a + 3)});
    }
    // Caps need vertices of their own, because the side's normals point outwards and theirs point
    // up or down.
    for (float y : {-h, h}) {
        const int centre = static_cast<int>(mesh->positions.size());
        const glm::vec3 normal(0, y > 0 ? 1.0f : -1.0f, 0);
        mesh->positions.push_back({0, y, 0});
        mesh->normals.push_back(normal);
        mesh->uvs.push_back({0.5f, 0.5f});
        for (int slice = 0; slice <= slices; ++slice) {
            const float angle = static_cast<float>(slice) / static_cast<float>(slices) * kTau;
            mesh->positions.push_back({std::cos(angle) * radius, y, std::sin(angle) * radius});
            mesh->normals.push_back(normal);
            mesh->uvs.push_back({0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)});
        }
        // Fans out from the centre; the ring's extra vertex lets the last slice close without
        // wrapping its index.
        for (int slice = 0; slice < slices; ++slice)
            mesh->indices.insert(mesh->indices.end(), {Index(centre), Index(centre + 1 + slice), Index(centre + 2 + slice)});
    }
    return mesh;
}

}  // namespace wt::ShowroomShapes
