/*
 * Checks generated shapes against geometric rules instead of stored vertex lists: unit normals,
 * valid indices, outward winding and texture charts that do not overlap. One table of shapes feeds
 * three of the tests, so a shape added there is put under all of these rules. The remaining test
 * pins the direction of the plane and the extents of the box.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/MeshFactory.h"

namespace {

struct Shape {
    std::string name;
    std::function<wt::Mesh()> make;
    // True for convex shapes with the origin inside, where the direction from the origin to a face
    // is also its outward direction. A plane encloses nothing, so that check is skipped for it.
    bool closedAroundOrigin;
};

// The last capsule has height 1 and radius 0.5, so its two caps use up the whole height and the
// straight part has no length. It must still yield no triangle without area.
std::vector<Shape> Shapes() {
    return {
        {"box", [] { return wt::MeshFactory::Box({1.0f, 2.0f, 3.0f}); }, true},
        {"plane", [] { return wt::MeshFactory::Plane(2.0f, 3.0f); }, false},
        {"cylinder", [] { return wt::MeshFactory::Cylinder(0.5f, 2.0f, 12); }, true},
        {"sphere", [] { return wt::MeshFactory::Sphere(1.0f, 12, 8); }, true},
        {"capsule", [] { return wt::MeshFactory::Capsule(0.5f, 2.0f, 12, 4); }, true},
        {"capsule without body", [] { return wt::MeshFactory::Capsule(0.5f, 1.0f, 12, 4); }, true},
    };
}

// Half the cross product of two edges in texture space, positive when the corners run
// counter-clockwise. For (0,0), (1,0), (0,1) it is 0.5; swapping the last two gives -0.5.
float UvSignedArea(const wt::Mesh& mesh, std::size_t t) {
    const glm::vec2 a = mesh.uvs[mesh.indices[t * 3]];
    const glm::vec2 b = mesh.uvs[mesh.indices[t * 3 + 1]];
    const glm::vec2 c = mesh.uvs[mesh.indices[t * 3 + 2]];
    return 0.5f * ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

TEST(MeshFactory, EveryVertexHasANormalAndAUvInsideTheSquare) {
    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        const wt::Mesh mesh = shape.make();
        ASSERT_FALSE(mesh.indices.empty());
        // These size checks are fatal because the loop below reads normals and uvs with one shared
        // index.
        ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
        ASSERT_EQ(mesh.uvs.size(), mesh.positions.size());
        for (std::uint32_t index : mesh.indices) ASSERT_LT(index, mesh.positions.size());
        for (std::size_t i = 0; i < mesh.uvs.size(); ++i) {
            EXPECT_NEAR(glm::length(mesh.normals[i]), 1.0f, 1e-4f);
            EXPECT_TRUE(mesh.uvs[i].x >= 0.0f && mesh.uvs[i].x <= 1.0f && mesh.uvs[i].y >= 0.0f && mesh.uvs[i].y <= 1.0f)
                << "uv " << mesh.uvs[i].x << "," << mesh.uvs[i].y;
        }
    }
}

TEST(MeshFactory, TrianglesWindCounterClockwiseSeenFromOutside) {
    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        const wt::Mesh mesh = shape.make();
        for (std::size_t t = 0; t < mesh.triangleCount(); ++t) {
            const std::uint32_t a = mesh.indices[t * 3], b = mesh.indices[t * 3 + 1], c = mesh.indices[t * 3 + 2];
            // The cross product points towards the side from which a, b, c run counter-clockwise.
            // A triangle without area gives zero and fails the strict comparisons below.
            const glm::vec3 face = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
            const glm::vec3 centroid = (mesh.positions[a] + mesh.positions[b] + mesh.positions[c]) / 3.0f;
            // Summing the three normals judges the face by their average direction, which suits
            // smooth shapes whose corner normals differ from the face's.
            EXPECT_GT(glm::dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]), 0.0f) << "triangle " << t;
            if (shape.closedAroundOrigin) {
                // A second opinion that does not rely on the normals: if normals and winding were
                // both turned inward, the check above would still pass.
                EXPECT_GT(glm::dot(face, centroid), 0.0f) << "triangle " << t;
            }
        }
    }
}

TEST(MeshFactory, PlaneFacesUpAndBoxSpansItsSize) {
    for (const glm::vec3& n : wt::MeshFactory::Plane(1.0f, 1.0f).normals) EXPECT_EQ(n, glm::vec3(0.0f, 1.0f, 0.0f));
    // Starting both corners at the origin works because the box lies around it, so each bound
    // moves outward.
    glm::vec3 lo(0.0f), hi(0.0f);
    for (const glm::vec3& p : wt::MeshFactory::Box({1.0f, 2.0f, 3.0f}).positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    EXPECT_EQ(lo, glm::vec3(-0.5f, -1.0f, -1.5f));
    EXPECT_EQ(hi, glm::vec3(0.5f, 1.0f, 1.5f));
}

// Each texel centre may lie inside at most one triangle, and every triangle
// has UV area, wound like the surface, so no place goes without texels and no
// chart is mirrored.
TEST(MeshFactory, UvTrianglesCoverTheSurfaceWithoutOverlapping) {
    constexpr int kSize = 256;
    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        const wt::Mesh mesh = shape.make();
        // Counts, for one shape, how many triangles claim each texel; a fresh grid keeps shapes
        // from adding to each other.
        std::vector<int> owners(kSize * kSize, 0);
        for (std::size_t t = 0; t < mesh.triangleCount(); ++t) {
            const float area = UvSignedArea(mesh, t);
            ASSERT_GT(area, 0.0f) << "triangle " << t;
            const glm::vec2 a = mesh.uvs[mesh.indices[t * 3]] * float(kSize);
            const glm::vec2 b = mesh.uvs[mesh.indices[t * 3 + 1]] * float(kSize);
            const glm::vec2 c = mesh.uvs[mesh.indices[t * 3 + 2]] * float(kSize);
            // Twice the signed area of p, q, r: positive when r lies to the left of the line from
            // p to q. As each triangle was just found to be counter-clockwise, a point inside is
            // positive for all three edges.
            const auto edge = [](glm::vec2 p, glm::vec2 q, glm::vec2 r) {
                return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
            };
            // Only texels in the triangle's bounding box are tried. The clamp keeps the grid index
            // in range when a coordinate sits on the border, as 1.0 scales to 256.
            const glm::ivec2 lo = glm::max(glm::ivec2(glm::floor(glm::min(a, glm::min(b, c)))), glm::ivec2(0));
            const glm::ivec2 hi = glm::min(glm::ivec2(glm::ceil(glm::max(a, glm::max(b, c)))), glm::ivec2(kSize));
            for (int y = lo.y; y < hi.y; ++y) {
                for (int x = lo.x; x < hi.x; ++x) {
                    const glm::vec2 centre(float(x) + 0.5f, float(y) + 0.5f);
                    // The small margin leaves out centres lying on an edge, so two neighbours
                    // sharing that edge do not both claim the texel.
                    if (edge(a, b, centre) > 1e-3f && edge(b, c, centre) > 1e-3f && edge(c, a, centre) > 1e-3f)
                        ++owners[static_cast<std::size_t>(y * kSize + x)];
                }
            }
        }
        // Zero is allowed, since charts need not fill the whole square.
        for (int owner : owners) ASSERT_LE(owner, 1);
    }
}

}  // namespace
