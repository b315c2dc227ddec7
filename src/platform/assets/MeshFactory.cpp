/*
 * Builds indexed triangle meshes for simple solids. Flat faces come from AddQuad, curved sides
 * from sweeping a profile with AddRevolution, and round flat ends from AddCap. Each of these notes
 * NextIndex before adding vertices and offsets its indices from there, so several can append to
 * one mesh. Vertices are repeated along hard edges and the UV seam, because one position there
 * needs more than one normal or UV.
 */
#include "platform/assets/MeshFactory.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

namespace wt {

namespace {

// Keeps neighbouring atlas cells apart, so edge texels of one chart never
// land on another chart when a texture is filtered or a paint map dilated.
constexpr float kGutter = 1.0f / 128.0f;

std::uint32_t NextIndex(const Mesh& mesh) { return static_cast<std::uint32_t>(mesh.positions.size()); }

// Grows the three arrays together, so one index addresses position, normal and UV alike.
void AddVertex(Mesh& mesh, const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(uv);
}

// Triangles that collapse in space (poles, zero-length cylinder parts) would
// claim texels that no surface place owns.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // The cross product is twice the triangle's area in length. Comparing its square avoids a
    // root: the limit 1e-14 means a length of 1e-7, or an area of 5e-8. Only the indices are
    // skipped; the vertices stay, so indices computed by the caller remain right.
    const glm::vec3 cross =
        glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    if (glm::dot(cross, cross) < 1e-14f) return;
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// A quad facing `normal`, spanned by `tangent` (u) and `bitangent` (v) with
// cross(tangent, bitangent) == normal, mapped onto the UV rectangle [uvMin, uvMax].
void AddQuad(Mesh& mesh, const glm::vec3& centre, const glm::vec3& tangent, const glm::vec3& bitangent,
             const glm::vec2& uvMin, const glm::vec2& uvMax) {
    // The two spans are half extents, since each corner is the centre plus or minus both. A
    // tangent of (1, 0, 0) gives a quad 2 wide.
    const glm::vec3 normal = glm::normalize(glm::cross(tangent, bitangent));
    const std::uint32_t first = NextIndex(mesh);
    AddVertex(mesh, centre - tangent - bitangent, normal, uvMin);
    AddVertex(mesh, centre + tangent - bitangent, normal, {uvMax.x, uvMin.y});
    AddVertex(mesh, centre + tangent + bitangent, normal, uvMax);
    AddVertex(mesh, centre - tangent + bitangent, normal, {uvMin.x, uvMax.y});
    AddTriangle(mesh, first, first + 1, first + 2);
    AddTriangle(mesh, first, first + 2, first + 3);
}

// One point of a profile swept around the Y axis.
struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal;  // (outward, up)
    float v;
};

// Sweeps a profile (listed bottom to top) around Y; u runs once around, with
// a duplicated seam column so no triangle wraps across the UV square.
void AddRevolution(Mesh& mesh, const std::vector<ProfilePoint>& profile, int segments) {
    const std::uint32_t first = NextIndex(mesh);
    // Each profile point becomes a row of segments + 1 vertices, so the vertex above another is
    // one row later: with 32 segments, 33 places on.
    const auto columns = static_cast<std::uint32_t>(segments + 1);
    for (const ProfilePoint& point : profile) {
        for (int j = 0; j <= segments; ++j) {
            const float u = static_cast<float>(j) / static_cast<float>(segments);
            const float angle = u * glm::two_pi<float>();
            // Angle 0 points to +Z and grows towards +X. Together with the bottom-to-top profile
            // this makes the triangles below counter-clockwise from outside; reversing either one
            // turns the surface inside out.
            const glm::vec3 around(std::sin(angle), 0.0f, std::cos(angle));
            AddVertex(mesh, around * point.radius + glm::vec3(0.0f, point.y, 0.0f),
                      glm::normalize(around * point.normal.x + glm::vec3(0.0f, point.normal.y, 0.0f)), {u, point.v});
        }
    }
    // Written as i + 1 < size() because size() - 1 would wrap around for an empty profile.
    for (std::uint32_t i = 0; i + 1 < profile.size(); ++i) {
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j) {
            const std::uint32_t a = first + i * columns + j;
            const std::uint32_t d = a + columns;
            // At a pole a whole row shares one position, so one of these two triangles has no area
            // and AddTriangle drops it.
            AddTriangle(mesh, a, a + 1, d + 1);
            AddTriangle(mesh, a, d + 1, d);
        }
    }
}

// A disc facing up (+Y) or down, mapped into a circle of the UV square.
void AddCap(Mesh& mesh, float radius, float y, bool up, int segments, const glm::vec2& uvCentre, float uvRadius) {
    const glm::vec3 normal(0.0f, up ? 1.0f : -1.0f, 0.0f);
    const float flip = up ? -1.0f : 1.0f;  // keeps the UV winding the same as seen from outside
    // The cap gets its own centre and rim vertices instead of reusing the side's, since its
    // normals point along Y and its UVs lie elsewhere.
    const std::uint32_t centre = NextIndex(mesh);
    AddVertex(mesh, {0.0f, y, 0.0f}, normal, uvCentre);
    for (int j = 0; j <= segments; ++j) {
        const float angle = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(segments);
        const float x = std::sin(angle);
        const float z = std::cos(angle);
        AddVertex(mesh, {x * radius, y, z * radius}, normal, uvCentre + glm::vec2(x, flip * z) * uvRadius);
    }
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j) {
        const std::uint32_t a = centre + 1 + j;
        // The rim runs counter-clockwise seen from above, so a cap facing down has to swap the
        // last two corners.
        if (up)
            AddTriangle(mesh, centre, a, a + 1);
        else
            AddTriangle(mesh, centre, a + 1, a);
    }
}

// Samples a circular arc into steps + 1 profile points, both ends included. Angles are measured
// from the horizontal: -pi/2 is the bottom pole, 0 the equator and pi/2 the top, so fromAngle must
// be the lower one to keep the order AddRevolution expects. steps must be above zero because it
// divides.
std::vector<ProfilePoint> Arc(float radius, float centreY, float fromAngle, float toAngle, int steps, float vFrom,
                              float vTo) {
    std::vector<ProfilePoint> points;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float angle = fromAngle + (toAngle - fromAngle) * t;
        points.push_back({radius * std::cos(angle), centreY + radius * std::sin(angle),
                          {std::cos(angle), std::sin(angle)}, vFrom + (vTo - vFrom) * t});
    }
    return points;
}

}  // namespace

namespace MeshFactory {

Mesh Box(const glm::vec3& size) {
    Mesh mesh;
    mesh.name = "Box";
    const glm::vec3 h = size * 0.5f;
    struct Face {
        glm::vec3 normal, tangent, bitangent;
    };
    // The order decides the atlas cell, and every row keeps cross(tangent, bitangent) == normal,
    // which AddQuad needs.
    const Face faces[6] = {
        {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    };
    const glm::vec2 cell(1.0f / 3.0f, 0.5f);
    for (int i = 0; i < 6; ++i) {
        const Face& face = faces[i];
        // Face 4 (+Z) lands in column 4 % 3 = 1 and row 4 / 3 = 1, so its cell starts at (1/3,
        // 1/2).
        const glm::vec2 origin(static_cast<float>(i % 3) * cell.x, static_cast<float>(i / 3) * cell.y);
        AddQuad(mesh, face.normal * h, face.tangent * h, face.bitangent * h, origin + kGutter,
                origin + cell - kGutter);
    }
    return mesh;
}

Mesh Plane(float width, float depth) {
    Mesh mesh;
    mesh.name = "Plane";
    // The bitangent points to -Z because X cross -Z is +Y; a positive depth here would turn the
    // plane face down.
    AddQuad(mesh, glm::vec3(0.0f), {width * 0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, -depth * 0.5f}, {0.0f, 0.0f},
            {1.0f, 1.0f});
    return mesh;
}

Mesh Cylinder(float radius, float height, int segments) {
    Mesh mesh;
    mesh.name = "Cylinder";
    segments = std::max(segments, 3);
    const float h = height * 0.5f;
    // The side stops a gutter short of v = 0.5, where the caps' half begins. Each cap circle has
    // radius 0.25 - 1/128, about 0.242, inside its own quarter of the square.
    AddRevolution(mesh, {{radius, -h, {1.0f, 0.0f}, kGutter}, {radius, h, {1.0f, 0.0f}, 0.5f - kGutter}}, segments);
    AddCap(mesh, radius, -h, false, segments, {0.25f, 0.75f}, 0.25f - kGutter);
    AddCap(mesh, radius, h, true, segments, {0.75f, 0.75f}, 0.25f - kGutter);
    return mesh;
}

Mesh Sphere(float radius, int segments, int rings) {
    Mesh mesh;
    mesh.name = "Sphere";
    // At least two rings are needed: with one, both profile points would be poles and every
    // triangle would collapse.
    AddRevolution(mesh, Arc(radius, 0.0f, -glm::half_pi<float>(), glm::half_pi<float>(), std::max(rings, 2), 0.0f, 1.0f),
                  std::max(segments, 3));
    return mesh;
}

Mesh Capsule(float radius, float height, int segments, int ringsPerCap) {
    Mesh mesh;
    mesh.name = "Capsule";
    ringsPerCap = std::max(ringsPerCap, 1);
    // A height below twice the radius leaves no straight body, so the result is a sphere of that
    // radius, taller than asked for.
    const float halfBody = std::max(0.0f, height * 0.5f - radius);
    const float capLength = glm::half_pi<float>() * radius;
    const float length = 2.0f * capLength + 2.0f * halfBody;
    // Radius 0.5 and height 2 give caps of about 0.785 and a body of 1, 2.571 in all, so the body
    // runs from v = 0.31 to 0.69.
    const float bodyStart = capLength / length;
    const float bodyEnd = (capLength + 2.0f * halfBody) / length;
    std::vector<ProfilePoint> profile =
        Arc(radius, -halfBody, -glm::half_pi<float>(), 0.0f, ringsPerCap, 0.0f, bodyStart);
    const std::vector<ProfilePoint> top = Arc(radius, halfBody, 0.0f, glm::half_pi<float>(), ringsPerCap, bodyEnd, 1.0f);
    // Both arcs include the equator, and the strip between those two rows is the straight body.
    // When halfBody is 0 the rows coincide and AddTriangle drops the strip.
    profile.insert(profile.end(), top.begin(), top.end());
    AddRevolution(mesh, profile, std::max(segments, 3));
    return mesh;
}

}  // namespace MeshFactory

}  // namespace wt
