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

// Stamps work out the positions of a tile with a plane instead of reading
// them, so the map must hold exactly the plane's numbers there, and only flat
// patches may have one.
TEST(TexelMap, FlatTilesShareAPlaneThatHoldsTheirPositionsExactly) {
    const wt::TexelMap flat = wt::TexelMap::Build(wt::MeshFactory::Plane(1.0f, 1.0f), 200, 136);
    ASSERT_EQ(flat.planes.size(), 1u);  // neighbours share it, so a row of tiles is one run
    for (const wt::TexelMap::Tile& tile : flat.tiles) {
        ASSERT_EQ(tile.plane, 0);
        for (int row = tile.y0; row < tile.y1; ++row) {
            for (int column = tile.x0; column < tile.x1; ++column) {
                const std::size_t i = flat.Index(column, row);
                const glm::vec3 p = flat.planes[0].At(column, row);
                ASSERT_EQ(flat.x[i], p.x);
                ASSERT_EQ(flat.y[i], p.y);
                ASSERT_EQ(flat.z[i], p.z);
            }
        }
    }
    // Still where the texel's centre lies on the quad.
    const std::size_t i = flat.Index(150, 100);
    EXPECT_NEAR(flat.x[i], 150.5f / 200.0f - 0.5f, 1e-5f);
    EXPECT_NEAR(flat.z[i], 0.5f - 100.5f / 136.0f, 1e-5f);

    // A box's faces are flat inside, but no plane spans the fold between two:
    // each tile on one keeps to a single face.
    const wt::TexelMap box = wt::TexelMap::Build(wt::MeshFactory::Box({1.0f, 1.0f, 1.0f}), 192, 128);
    int onPlanes = 0;
    for (const wt::TexelMap::Tile& tile : box.tiles) {
        if (tile.plane < 0) continue;
        ++onPlanes;
        const glm::vec3 extent = tile.max - tile.min;
        EXPECT_LT(std::min(extent.x, std::min(extent.y, extent.z)), 1e-5f) << "a plane across a fold";
    }
    EXPECT_GT(onPlanes, 0);

    const wt::TexelMap round = wt::TexelMap::Build(wt::MeshFactory::Sphere(1.0f, 24, 12), 256, 256);
    for (const wt::TexelMap::Tile& tile : round.tiles) EXPECT_LT(tile.plane, 0) << tile.x0 << "," << tile.y0;
}

TEST(TexelMap, IsBuiltOncePerMeshAndSize) {
    auto mesh = std::make_shared<const wt::Mesh>(wt::MeshFactory::Plane(1.0f, 1.0f));
    const auto first = wt::TexelMap::For(mesh, 32, 32);
    EXPECT_EQ(wt::TexelMap::For(mesh, 32, 32), first);
    EXPECT_NE(wt::TexelMap::For(mesh, 64, 64), first);
}

}  // namespace
