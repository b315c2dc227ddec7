#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/assets/MeshFactory.h"
#include "support/HeadlessWorld.h"
#include "support/PaintScene.h"
#include "washing/ReachMask.h"

namespace washtown::testing {
namespace {

// A crate on open ground: a player walks round it and sprays from eye height.
class Reach : public HeadlessWorld {
protected:
    Reach() {
        wt::GameObject& ground = world.CreateObject("Ground");
        ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
        ground.AddComponent<wt::BoxCollider>().SetSize({40.0f, 1.0f, 40.0f});
    }

    // The counted share of the texels on each face, by the face's outward axis.
    struct Faces {
        float top = 0, bottom = 0, side = 0;
    };
    Faces CountedShares(const PaintedSurface& crate) {
        const auto map = wt::TexelMap::For(crate.object->GetComponent<wt::MeshFilter>()->mesh, 64, 64);
        Faces counted, all;
        for (int y = 0; y < map->height; ++y)
            for (int x = 0; x < map->width; ++x) {
                const std::size_t i = map->Index(x, y);
                if (!map->covered[i] || std::isnan(map->x[i])) continue;
                const glm::vec3 p(map->x[i], map->y[i], map->z[i]);
                float Faces::*face = p.y > 0.49f ? &Faces::top : p.y < -0.49f ? &Faces::bottom : &Faces::side;
                // Near an edge the spray reaches round the corner, and a mask
                // texel may straddle two faces: only faces' middles are judged.
                const float a = p.y > 0.49f || p.y < -0.49f ? std::max(std::abs(p.x), std::abs(p.z))
                                : std::abs(p.x) > 0.49f         ? std::max(std::abs(p.y), std::abs(p.z))
                                                                : std::max(std::abs(p.x), std::abs(p.y));
                if (a > 0.3f) continue;
                all.*face += 1;
                counted.*face += crate.counter->Counts(*map, x, y) ? 1.0f : 0.0f;
            }
        return {counted.top / all.top, counted.bottom / all.bottom, counted.side / all.side};
    }
};

TEST_F(Reach, LeavesOutTheUndersideOfACrateOnTheGround) {
    PaintedSurface crate(wt::MeshFactory::Box(glm::vec3(1.0f)), 64);
    crate.object->transform().SetPosition({0.0f, 0.5f, 0.0f});
    crate.object->AddComponent<wt::BoxCollider>();
    auto& reach = crate.object->AddComponent<ReachMask>();
    Frames(1);
    ASSERT_TRUE(reach.mask);
    const Faces shares = CountedShares(crate);
    EXPECT_EQ(shares.bottom, 0.0f);
    EXPECT_EQ(shares.top, 1.0f);
    EXPECT_EQ(shares.side, 1.0f);
}

// Held up above the eyes, the crate's top is what nobody sees.
TEST_F(Reach, LeavesOutATopAboveTheEyes) {
    PaintedSurface crate(wt::MeshFactory::Box(glm::vec3(1.0f)), 64);
    crate.object->transform().SetPosition({0.0f, 3.0f, 0.0f});
    crate.object->AddComponent<wt::BoxCollider>();
    crate.object->AddComponent<ReachMask>();
    Frames(1);
    const Faces shares = CountedShares(crate);
    EXPECT_EQ(shares.top, 0.0f);
    EXPECT_EQ(shares.bottom, 1.0f);
    EXPECT_EQ(shares.side, 1.0f);
}

// Tracing every texel is the yardstick. The coarse first pass may only move
// the edge of what is hidden, never leave out or let in a patch of its own:
// wherever the two masks differ, the yardstick changes its mind within one
// step of the first pass.
TEST_F(Reach, TheCoarseFirstPassOnlyMovesTheEdgesOfWhatIsHidden) {
    PaintedSurface crate(wt::MeshFactory::Box(glm::vec3(1.0f)), 256);
    crate.object->transform().SetPosition({0.0f, 0.5f, 0.0f});
    crate.object->AddComponent<wt::BoxCollider>();
    // A board leans on one side and a beam lies across the top.
    wt::GameObject& board = world.CreateObject("Board");
    board.transform().SetPosition({0.56f, 0.4f, 0.2f});
    board.AddComponent<wt::BoxCollider>().SetSize({0.05f, 0.8f, 0.5f});
    wt::GameObject& beam = world.CreateObject("Beam");
    beam.transform().SetPosition({0.0f, 1.06f, 0.1f});
    beam.AddComponent<wt::BoxCollider>().SetSize({1.4f, 0.1f, 0.2f});
    auto& reach = crate.object->AddComponent<ReachMask>();
    reach.firstPassStep = 1;
    Frames(1);
    ASSERT_TRUE(reach.mask);
    const std::shared_ptr<wt::Texture> exact = reach.mask;
    constexpr int kStep = 4;
    reach.firstPassStep = kStep;
    ASSERT_TRUE(reach.Build());
    const wt::Texture& coarse = *reach.mask;
    const auto map = wt::TexelMap::For(crate.object->GetComponent<wt::MeshFilter>()->mesh, exact->width, exact->height);
    const auto reached = [&](const wt::Texture& mask, int x, int y) { return mask.Row(y)[x * 4] == 255; };
    bool hidden = false;
    for (int y = 0; y < exact->height; ++y)
        for (int x = 0; x < exact->width; ++x) {
            if (!map->covered[map->Index(x, y)]) continue;
            hidden = hidden || !reached(*exact, x, y);
            if (reached(*exact, x, y) == reached(coarse, x, y)) continue;
            bool nearAnEdge = false;
            for (int dy = -kStep; dy <= kStep; ++dy)
                for (int dx = -kStep; dx <= kStep; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= exact->width || ny >= exact->height || !map->covered[map->Index(nx, ny)]) continue;
                    nearAnEdge = nearAnEdge || reached(*exact, nx, ny) != reached(*exact, x, y);
                }
            EXPECT_TRUE(nearAnEdge) << "texel " << x << ", " << y;
        }
    EXPECT_TRUE(hidden);  // the board, the beam and the ground hide something
}

}  // namespace
}  // namespace washtown::testing
