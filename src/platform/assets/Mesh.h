#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace wt {

// Triangle mesh data on the CPU, shared by rendering, physics and painting.
// Painting needs UVs that do not overlap: each texel belongs to one place.
struct Mesh {
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;       // per vertex, multiplies the material; empty reads as white
    // Skinned meshes: four joints (indices into the skin's bones) and their weights per vertex.
    std::vector<glm::u16vec4> joints;
    std::vector<glm::vec4> weights;
    std::vector<std::uint32_t> indices;  // three per triangle
    std::uint64_t version = 1;           // bumped on every change, so GPU copies can follow

    std::size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace wt
