/*
 * Stamps paint on small meshes and checks the resulting texels, counters and log. A stroke arrives
 * in one of two ways: HandleHitPoint finds the surfaces itself and returns how many took paint,
 * while PaintOn aims at one given surface and returns whether it took any. A surface has no paint
 * texture until painting is tried on it, so tests read it only after a stroke. Expected texels
 * come from the geometry: a 2 m plane with 64 texels a side has texels 0.03125 wide, and column 32
 * lies at its middle.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/assets/MeshFactory.h"
#include "platform/paint/PaintDecal.h"
#include "platform/paint/ShowerMode.h"
#include "support/HeadlessWorld.h"
#include "support/PaintScene.h"

namespace washtown::testing {
namespace {

using PaintSphereTest = HeadlessWorld;

// The last argument counts texels, not bytes, hence the factor of four. The comparison is exact,
// so a change of one step in one channel counts as painted. Both textures must have the same size.
bool Differs(const wt::Texture& a, const wt::Texture& b, std::size_t texel) {
    for (std::size_t c = 0; c < 4; ++c)
        if (a.texels[texel * 4 + c] != b.texels[texel * 4 + c]) return true;
    return false;
}

// The extent, in mesh space, of the texels that differ from `before`.
glm::vec3 PaintedExtent(const wt::Paintable& paintable, const wt::Texture& before) {
    // Needs an earlier stroke, since map and paint texture are dereferenced unchecked. The map and
    // the texels share one index, so entry i gives the mesh position of texel i.
    const wt::TexelMap& map = *paintable.texelMap();
    // Starting inside out lets the first painted texel set both corners. If nothing was painted,
    // the result is negative infinity, which fails the size checks that use it. lowest() is needed
    // because min() is the smallest positive float.
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (std::size_t i = 0; i < map.covered.size(); ++i) {
        if (!Differs(*paintable.paintTexture(), before, i)) continue;
        const glm::vec3 p(map.x[i], map.y[i], map.z[i]);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // Measured between texel centres, so a patch can read up to about one texel smaller than the
    // stamp.
    return hi - lo;
}

TEST_F(PaintSphereTest, SprayingEveryFaceOfABoxChangesNearlyAllItsTexels) {
    PaintedSurface box(wt::MeshFactory::Box({1.0f, 1.0f, 1.0f}));
    // Moved and turned so that mixing up world space and mesh space would leave parts of the box
    // unpainted.
    box.object->transform().localPosition = {3.0f, 1.0f, -2.0f};
    box.object->transform().localRotation = glm::angleAxis(0.7f, glm::normalize(glm::vec3(1, 2, 0)));
    wt::PaintSphere& sphere = MakeSphere(0.12f);
    wt::Transform& t = box.object->transform();
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    Frames(1);
    for (const glm::vec3& n : normals) {
        // Picks an axis at right angles to the normal: x for top and bottom, y for the four sides.
        // It must not be parallel to the normal, or the cross product below would be zero.
        const glm::vec3 across = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 along = glm::cross(n, across);
        // Eleven stops per direction, 0.1 apart; the extra 0.001 keeps the last one when the float
        // sum drifts past 0.5. The middle of a grid cell is 0.071 from its corners, within the
        // radius of 0.12, so the stamps leave no gaps.
        for (float a = -0.5f; a <= 0.501f; a += 0.1f) {
            for (float b = -0.5f; b <= 0.501f; b += 0.1f) {
                const glm::vec3 hit = t.TransformPoint(n * 0.5f + across * a + along * b);
                EXPECT_EQ(sphere.HandleHitPoint(hit, Into(t.TransformDirection(n), t.TransformDirection(across))), 1);
            }
            Frames(1);
        }
    }
    Frames(1);
    // With a total of zero the next check would hold for any count, as 0 >= 0.
    ASSERT_GT(box.counter->total, 0);
    // At least 99.9 percent, in whole numbers: of 4000 texels 3996 pass, but 3995 give 3995000
    // against 3996000 and fail.
    EXPECT_GE(box.counter->count * 1000, box.counter->total * 999)
        << box.counter->count << " of " << box.counter->total;
    // The surface now shows its paint texture, and the shared dirty look is untouched.
    EXPECT_EQ(box.cloner->material()->GetTexture("_TextureSample1"), box.paintable->paintTexture());
    EXPECT_EQ(box.look->texels, SolidTexture(64, kMud)->texels);
}

TEST_F(PaintSphereTest, EachShowerModeGivesItsOwnShape) {
    PaintedSurface plane(wt::MeshFactory::Plane(2.0f, 2.0f));
    wt::PaintSphere& sphere = MakeSphere(0.2f);
    sphere.scaleHorizontal = {2.0f, 0.5f, 1.0f};
    sphere.scaleVertical = {0.5f, 2.0f, 1.0f};
    const glm::quat down = Into({0, 1, 0}, {0, 0, 1});  // the stamp's x is world x, its y world z

    const auto shapeIn = [&](wt::ShowerMode mode) {
        wt::PaintSettings::SetShowerMode(mode);
        plane.cloner->SetSurfaceTexture(plane.look);  // starts again from the dirty look
        EXPECT_TRUE(sphere.PaintOn(*plane.paintable, {0.0f, 0.0f, 0.0f}, down));
        return PaintedExtent(*plane.paintable, *plane.look);
    };
    const glm::vec3 horizontal = shapeIn(wt::ShowerMode::Horizontal);
    const glm::vec3 vertical = shapeIn(wt::ShowerMode::Vertical);
    // The mode is set on PaintSettings, not on this sphere, so Vertical is not left behind for
    // whatever paints next.
    wt::PaintSettings::SetShowerMode(wt::ShowerMode::Horizontal);

    // Twice the radius times the scale: 2 * 0.2 * 2.0 = 0.8 along x and 2 * 0.2 * 0.5 = 0.2 along
    // z, the other way round when vertical. The tolerance is wider than one texel.
    EXPECT_NEAR(horizontal.x, 0.8f, 0.05f);
    EXPECT_NEAR(horizontal.z, 0.2f, 0.05f);
    EXPECT_NEAR(vertical.x, 0.2f, 0.05f);
    EXPECT_NEAR(vertical.z, 0.8f, 0.05f);
}

TEST_F(PaintSphereTest, PaintingMarksThePaintTextureChanged) {
    PaintedSurface plane(wt::MeshFactory::Plane(2.0f, 2.0f));
    wt::PaintSphere& sphere = MakeSphere(0.2f);
    // A miss from 5 m above still creates the paint texture, which is why its version can be read
    // next as the baseline.
    EXPECT_FALSE(sphere.PaintOn(*plane.paintable, {0.0f, 5.0f, 0.0f}, Into({0, 1, 0}, {0, 0, 1})));
    const std::uint64_t untouched = plane.paintable->paintTexture()->version;

    EXPECT_TRUE(sphere.PaintOn(*plane.paintable, {0.0f, 0.0f, 0.0f}, Into({0, 1, 0}, {0, 0, 1})));
    EXPECT_GT(plane.paintable->paintTexture()->version, untouched);
    EXPECT_EQ(plane.paintable->paintedVersion(), plane.paintable->paintTexture()->version);
}

TEST_F(PaintSphereTest, SoftEdgeFadesTowardTheRadius) {
    PaintedSurface plane(wt::MeshFactory::Plane(2.0f, 2.0f));
    wt::PaintSphere& sphere = MakeSphere(0.5f);
    sphere.softness = 0.5f;
    ASSERT_TRUE(sphere.PaintOn(*plane.paintable, {0.0f, 0.0f, 0.0f}, Into({0, 1, 0}, {0, 0, 1})));
    const wt::Texture& paint = *plane.paintable->paintTexture();
    const auto red = [&](int x) { return paint.Row(32)[x * 4]; };
    EXPECT_EQ(red(32), kClean.r);  // the centre takes the source fully
    // Texel 24 has its centre at x = 24.5 / 32 - 1 = -0.23, or 0.47 of the radius, just inside the
    // part that softness 0.5 leaves at full strength.
    EXPECT_EQ(red(24), kClean.r);  // so does the inner half of the radius
    EXPECT_GT(red(22), kMud.r);    // 0.6 of the radius: part way
    EXPECT_LT(red(22), kClean.r);
    // Texel 14 is centred at x = -0.55, past the radius of 0.5.
    EXPECT_EQ(red(14), kMud.r);    // beyond the radius: untouched
}

TEST_F(PaintSphereTest, DisabledPaintableTakesNoPaint) {
    PaintedSurface plane(wt::MeshFactory::Plane(2.0f, 2.0f));
    wt::PaintSphere& sphere = MakeSphere(0.2f);
    plane.paintable->SetEnabled(false);
    EXPECT_EQ(sphere.HandleHitPoint({0.0f, 0.0f, 0.0f}, Into({0, 1, 0}, {0, 0, 1})), 0);
    EXPECT_EQ(plane.paintable->paintTexture(), nullptr);
    plane.paintable->SetEnabled(true);
    // The same hit now counts, which shows that only the disabled state stopped it before.
    EXPECT_EQ(sphere.HandleHitPoint({0.0f, 0.0f, 0.0f}, Into({0, 1, 0}, {0, 0, 1})), 1);
}

TEST_F(PaintSphereTest, HitPaintsOnlySurfacesInReach) {
    PaintedSurface near(wt::MeshFactory::Plane(1.0f, 1.0f));
    PaintedSurface far(wt::MeshFactory::Plane(1.0f, 1.0f));
    far.object->transform().localPosition = {10.0f, 0.0f, 0.0f};
    wt::PaintSphere& sphere = MakeSphere(0.2f);
    EXPECT_EQ(sphere.HandleHitPoint({0.0f, 0.0f, 0.0f}, Into({0, 1, 0}, {0, 0, 1})), 1);
    EXPECT_NE(near.paintable->paintTexture(), nullptr);
    EXPECT_EQ(far.paintable->paintTexture(), nullptr) << "a surface out of reach is not even activated";
}

TEST_F(PaintSphereTest, NewSurfaceTextureIsWhatTheNextStrokeStartsFrom) {
    PaintedSurface plane(wt::MeshFactory::Plane(2.0f, 2.0f));
    wt::PaintSphere& sphere = MakeSphere(0.2f);
    ASSERT_TRUE(sphere.PaintOn(*plane.paintable, {0.0f, 0.0f, 0.0f}, Into({0, 1, 0}, {0, 0, 1})));
    const glm::u8vec4 halfMud{160, 140, 120, 255};
    plane.cloner->SetSurfaceTexture(SolidTexture(64, halfMud));
    // Stamped near a corner, about 1.1 m from the middle, so the texel checked below can only show
    // what the stroke started from.
    ASSERT_TRUE(sphere.PaintOn(*plane.paintable, {0.8f, 0.0f, 0.8f}, Into({0, 1, 0}, {0, 0, 1})));
    const wt::Texture& paint = *plane.paintable->paintTexture();
    EXPECT_EQ(paint.Row(32)[32 * 4], halfMud.r) << "the earlier stroke belonged to the earlier look";
    EXPECT_EQ(plane.cloner->material()->GetTexture("_TextureSample1").get(), &paint);
}

TEST_F(PaintSphereTest, SurfaceWithoutATextureLogsOnceAndTakesNoPaint) {
    PaintedSurface plane(wt::MeshFactory::Plane(2.0f, 2.0f));
    plane.cloner->SetSurfaceTexture(nullptr);
    wt::PaintSphere& sphere = MakeSphere(0.2f);
    EXPECT_FALSE(sphere.PaintOn(*plane.paintable, {0.0f, 0.0f, 0.0f}, Into({0, 1, 0}, {0, 0, 1})));
    // A second failure must return false again without adding another error to the log.
    EXPECT_FALSE(sphere.PaintOn(*plane.paintable, {0.0f, 0.0f, 0.0f}, Into({0, 1, 0}, {0, 0, 1})));
    EXPECT_EQ(log.Count(wt::LogLevel::Error), 1);
    EXPECT_TRUE(log.ContainsText("has no RGBA8 texture under _TextureSample1"));
}

TEST_F(PaintSphereTest, DecalProjectsItsImageAndKeepsTheSurfaceAlpha) {
    PaintedSurface plane(wt::MeshFactory::Plane(2.0f, 2.0f));
    auto& decal = wt::GameObject::Create("decal").AddComponent<wt::PaintDecal>();
    decal.radius = 0.25f;
    decal.texture = SolidTexture(8, {255, 0, 0, 255});
    for (int x = 0; x < 4; ++x) decal.texture->Row(0)[x * 4 + 3] = 0;  // a transparent corner
    ASSERT_TRUE(decal.PaintOn(*plane.paintable, {0.0f, 0.0f, 0.0f}, Into({0, 1, 0}, {0, 0, 1})));
    const wt::Texture& paint = *plane.paintable->paintTexture();
    EXPECT_EQ(paint.Row(32)[32 * 4], 255);
    EXPECT_EQ(paint.Row(32)[32 * 4 + 1], 0);
    EXPECT_EQ(paint.Row(32)[32 * 4 + 3], kMud.a);
    // Column 20 is centred at x = -0.36, beyond the decal's 0.25.
    EXPECT_EQ(paint.Row(32)[20 * 4], kMud.r) << "outside the decal's square";
}

}  // namespace
}  // namespace washtown::testing
