#include <cmath>

#include <gtest/gtest.h>

#include "platform/assets/MeshFactory.h"
#include "platform/paint/TexelMap.h"

namespace {

// One quad on the XZ plane whose UVs fill [lo, hi]^2.
wt::Mesh QuadWithUvs(float lo, float hi) {
    wt::Mesh mesh;
    mesh.positions = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    mesh.normals.assign(4, {0, 1, 0});
    mesh.uvs = {{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}};
    mesh.indices = {0, 2, 1, 0, 3, 2};
    return mesh;
}

TEST(TexelMap, TexelsATriangleOnlyTouchesAreCoveredToo) {
    // At 10x10 the quad spans texels 1.7 to 5.3: centres 2..4 lie inside, 1 and 5 are only touched.
    const wt::TexelMap map = wt::TexelMap::Build(QuadWithUvs(0.17f, 0.53f), 10, 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const bool expected = x >= 1 && x <= 5 && y >= 1 && y <= 5;
            EXPECT_EQ(map.covered[map.Index(x, y)] != 0, expected) << x << "," << y;
        }
    }
    // A touched texel sits where its centre would be on the quad's plane.
    const std::size_t edge = map.Index(1, 3);
    EXPECT_NEAR(map.x[edge], (0.15f - 0.17f) / 0.36f, 1e-4f);
    EXPECT_NEAR(map.z[edge], (0.35f - 0.17f) / 0.36f, 1e-4f);
    EXPECT_TRUE(std::isnan(map.x[map.Index(0, 0)]));
}

TEST(TexelMap, BoxTexelsLieOnItsSurfaceAndReachEveryFace) {
    const wt::TexelMap map = wt::TexelMap::Build(wt::MeshFactory::Box({2.0f, 2.0f, 2.0f}), 96, 96);
    int faces[6] = {};
    for (std::size_t i = 0; i < map.covered.size(); ++i) {
        if (!map.covered[i]) continue;
        const glm::vec3 p(map.x[i], map.y[i], map.z[i]);
        // On one face's plane; dilated edge texels reach a little past its edges.
        int axis = 0;
        for (int k = 1; k < 3; ++k)
            if (std::abs(std::abs(p[k]) - 1.0f) < std::abs(std::abs(p[axis]) - 1.0f)) axis = k;
        ASSERT_NEAR(std::abs(p[axis]), 1.0f, 1e-4f);
        for (int k = 0; k < 3; ++k) ASSERT_LE(std::abs(p[k]), 1.05f);
        ++faces[axis * 2 + (p[axis] > 0.0f ? 0 : 1)];
    }
    for (int face : faces) EXPECT_GT(face, 0);
}

TEST(TexelMap, IsBuiltOncePerMeshAndSize) {
    auto mesh = std::make_shared<const wt::Mesh>(wt::MeshFactory::Plane(1.0f, 1.0f));
    const auto first = wt::TexelMap::For(mesh, 32, 32);
    EXPECT_EQ(wt::TexelMap::For(mesh, 32, 32), first);
    EXPECT_NE(wt::TexelMap::For(mesh, 64, 64), first);
}

}  // namespace
