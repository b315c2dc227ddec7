/*
 * Checks how many texels of a painted surface a counter finds changed from its reference texture,
 * and out of how many. The fixture makes a plane with a 64 by 64 paint texture, so a column is 64
 * texels and the whole is 4096. Tests change that texture by hand or with a paint sphere, then
 * either call Recount for a result at once or run frames to see the counter work by itself, with
 * its interval and its event.
 */
#include <gtest/gtest.h>

#include "platform/assets/MeshFactory.h"
#include "platform/paint/ChangeCounter.h"
#include "support/HeadlessWorld.h"
#include "support/PaintScene.h"

namespace washtown::testing {
namespace {

class ChangeCounterTest : public HeadlessWorld {
protected:
    // A plane covering the whole texture, painted once so its paint texture exists.
    ChangeCounterTest() : surface(wt::MeshFactory::Plane(2.0f, 2.0f)), sphere(MakeSphere(0.01f)) {
        // The sphere is far off the 2 by 2 plane, so no texel takes paint, but the call still
        // creates the paint texture.
        sphere.PaintOn(*surface.paintable, {5.0f, 0.0f, 5.0f}, Into({0, 1, 0}, {0, 0, 1}));
        paint = surface.paintable->paintTexture().get();
    }

    // Gives the left `columns` columns of the paint texture a new colour, as
    // something other than painting would.
    void RecolourLeftColumns(int columns, glm::u8vec4 colour) {
        for (int y = 0; y < paint->height; ++y)
            for (int x = 0; x < columns; ++x)
                for (int c = 0; c < 4; ++c) paint->Row(y)[x * 4 + c] = colour[c];
        // Writing to rows directly goes past the painting code, so the change has to be announced
        // by hand for counters to notice it.
        paint->MarkChanged();
    }

    PaintedSurface surface;
    wt::PaintSphere& sphere;
    wt::Texture* paint = nullptr;
};

TEST_F(ChangeCounterTest, CountsNothingBeforeTheSurfaceIsFirstPainted) {
    PaintedSurface fresh(wt::MeshFactory::Plane(1.0f, 1.0f));
    Frames(2);
    // There is no paint texture to compare yet, so even the total stays 0.
    EXPECT_EQ(fresh.counter->count, 0);
    EXPECT_EQ(fresh.counter->total, 0);
    EXPECT_EQ(fresh.paintable->paintTexture(), nullptr);
}

TEST_F(ChangeCounterTest, DownSamplingScalesCountAndTotalBackToFullSize) {
    ASSERT_NE(paint, nullptr);
    // Half of 64 columns, so 2048 of 4096. At a down-sample of 4 there are 16 by 16 samples, 128
    // of them changed, and each stands for 16 texels.
    RecolourLeftColumns(32, kClean);
    const struct {
        int downSample;
        bool masked;
        int count, total;
    } cases[] = {{1, false, 2048, 4096}, {2, false, 2048, 4096}, {4, false, 2048, 4096},
                 {1, true, 1024, 2048},  {4, true, 1024, 2048}};
    auto mask = SolidTexture(64, {0, 0, 0, 255});
    // Just the red channel is raised; alpha is 255 everywhere and so does not tell the halves
    // apart. Half the rows remain, which halves both numbers.
    for (int y = 32; y < 64; ++y)
        for (int x = 0; x < 64; ++x) mask->Row(y)[x * 4] = 255;  // rows of the top half only
    for (const auto& c : cases) {
        surface.counter->downSample = c.downSample;
        surface.counter->maskTexture = c.masked ? mask : nullptr;
        surface.counter->Recount();
        EXPECT_EQ(surface.counter->count, c.count) << "down-sample " << c.downSample << (c.masked ? " masked" : "");
        EXPECT_EQ(surface.counter->total, c.total) << "down-sample " << c.downSample << (c.masked ? " masked" : "");
    }
}

TEST_F(ChangeCounterTest, TotalIsTheTexelsTheMeshCoversOnly) {
    PaintedSurface box(wt::MeshFactory::Box({1.0f, 1.0f, 1.0f}), 256);
    sphere.radius = 0.2f;
    sphere.PaintOn(*box.paintable, {0.0f, 0.5f, 0.0f}, Into({0, 1, 0}, {0, 0, 1}));
    box.counter->Recount();
    const wt::TexelMap& map = *box.paintable->texelMap();
    int covered = 0;
    // The flags are 0 or 1, so their sum is the number of covered texels.
    for (std::uint8_t c : map.covered) covered += c;
    EXPECT_EQ(box.counter->total, covered);
    EXPECT_LT(covered, 256 * 256);  // the atlas gutters stay out
    EXPECT_GT(box.counter->count, 0);
}

TEST_F(ChangeCounterTest, PerTexelThresholdDecidesWhatCountsAsChanged) {
    RecolourLeftColumns(64, glm::u8vec4(kMud.r + 1, kMud.g + 1, kMud.b, 255));  // differs by 2
    // 0.01 * 255 is cut to a limit of 2, and a texel has to differ by more than that. With a
    // threshold of 0 the same difference of 1 + 1 counts.
    surface.counter->threshold = 0.01f;
    surface.counter->Recount();
    EXPECT_EQ(surface.counter->count, 0);
    surface.counter->threshold = 0.0f;
    surface.counter->Recount();
    EXPECT_EQ(surface.counter->count, 4096);
}

TEST_F(ChangeCounterTest, NewReferenceMeasuresFromThatTexture) {
    RecolourLeftColumns(16, kClean);
    surface.counter->Recount();
    EXPECT_EQ(surface.counter->count, 16 * 64);
    // Now the 16 clean columns match and the other 48 differ.
    surface.counter->referenceTexture = SolidTexture(32, kClean);  // another size is sampled to fit
    surface.counter->Recount();
    EXPECT_EQ(surface.counter->count, 48 * 64);
}

TEST_F(ChangeCounterTest, PaintedRowsAreCountedAgainAfterEachStamp) {
    surface.counter->Recount();
    int previous = surface.counter->count;
    // With a radius of 0.3 the stamps just touch at x = -0.3 and 0.3, so each one reaches
    // unpainted texels and the count has to grow.
    for (float x : {-0.6f, 0.0f, 0.6f}) {
        sphere.radius = 0.3f;
        ASSERT_TRUE(sphere.PaintOn(*surface.paintable, {x, 0.0f, 0.0f}, Into({0, 1, 0}, {0, 0, 1})));
        surface.counter->Recount();
        EXPECT_GT(surface.counter->count, previous);
        previous = surface.counter->count;
    }
    // The same result as counting every row from scratch.
    auto fresh = &surface.object->AddComponent<wt::ChangeCounter>();
    // It needs the same reference as the first counter, or the two results could not be compared.
    fresh->referenceTexture = surface.look;
    fresh->Recount();
    EXPECT_EQ(fresh->count, surface.counter->count);
}

TEST_F(ChangeCounterTest, RaisesTextureChangeOnlyWhenTheCountChangesAndWhileEnabled) {
    int raised = 0;
    surface.counter->onTextureChange.AddListener([&] { ++raised; });
    Frames(3);
    EXPECT_EQ(raised, 0) << "an unchanged count raises nothing";

    RecolourLeftColumns(8, kClean);
    Frames(3);
    EXPECT_EQ(raised, 1);

    surface.counter->SetEnabled(false);
    // This change is made while the counter is off. It must not be lost: the first frame after
    // enabling finds 16 columns instead of 8 and raises the event.
    RecolourLeftColumns(16, kClean);
    Frames(3);
    EXPECT_EQ(raised, 1) << "a disabled counter neither counts nor raises";

    surface.counter->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(surface.counter->count, 16 * 64);
}

TEST_F(ChangeCounterTest, CountsAtItsInterval) {
    surface.counter->interval = 0.5f;
    Frames(1);  // the first enabled frame counts at once
    RecolourLeftColumns(8, kClean);
    // 0.4 s is short of the interval, so the count is still the old one. The next 0.2 s passes 0.5
    // s.
    Seconds(0.4f);
    EXPECT_EQ(surface.counter->count, 0);
    Seconds(0.2f);
    EXPECT_EQ(surface.counter->count, 8 * 64);
}

}  // namespace
}  // namespace washtown::testing
