/*
 * Drives the washing code end to end, stamping paint onto unit boxes and checking how far each
 * surface counts as cleaned, which texture it shows and when the mission completes. The washing
 * tests share one order: build the surfaces, begin the mission, run a frame so the paint tool can
 * be fetched, stamp, then run two more frames before reading the counts. A second fixture covers
 * the glow material that is swapped in on completion and taken out again.
 */
#include "support/MissionRig.h"

namespace washtown::testing {
namespace {

class Washing : public MissionRig {
protected:
    // Stamps the tool all over the faces of a unit box centred at `centre`.
    void SprayBox(const wt::PaintBrush& tool, const glm::vec3& centre) {
        // Each face gets a 9 by 9 grid of stamps, edges included, so a full box takes 486. The
        // 0.125 step is exact in binary, so the loops do reach 0.5.
        const glm::vec3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
        for (const glm::vec3& n : normals) {
            // The up vector must not be parallel to the normal, or the cross product below would
            // be zero and the stamps would collapse onto one line. The top and bottom faces
            // therefore use z instead of y.
            const glm::vec3 up = std::abs(n.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
            const glm::vec3 side = glm::cross(up, n);
            for (float a = -0.5f; a <= 0.5f; a += 0.125f)
                for (float b = -0.5f; b <= 0.5f; b += 0.125f)
                    tool.HandleHitPoint(centre + n * 0.5f + side * a + up * b, Into(n, up));
        }
    }
};

TEST_F(Washing, ARealSphereCleansARealSurfaceUntilTheMissionCompletes) {
    Build(1);
    Surface& s = surfaces_[0];
    mission->Begin();
    Frames(1);
    // An assertion rather than an expectation, because the lines below dereference the tool.
    ASSERT_NE(s.washable->PaintTool(), nullptr);
    EXPECT_TRUE(s.washable->PaintTool()->initialized);
    SprayBox(*s.washable->PaintTool(), s.object->transform().position());
    Frames(2);
    EXPECT_GT(s.counter->total, 0);
    EXPECT_TRUE(s.washable->shouldBeCompleted) << s.counter->count << " of " << s.counter->total;
    EXPECT_TRUE(mission->completed);
    EXPECT_GE(s.washable->completedPercentage, 0.99f);
    EXPECT_EQ(s.object->GetComponent<wt::MaterialCloner>()->material()->GetTexture("_TextureSample1"), cleanLook);
}

TEST_F(Washing, HalfASprayLeavesTheSurfacePartlyClean) {
    Build(1);
    Surface& s = surfaces_[0];
    mission->Begin();
    Frames(1);
    const glm::vec3 centre = s.object->transform().position();
    // A single strip along the middle of the top face, with the other five faces untouched, so
    // progress must register yet stay under half.
    for (float a = -0.5f; a <= 0.5f; a += 0.1f)
        s.washable->PaintTool()->HandleHitPoint(centre + glm::vec3(0, 0.5f, a), Into({0, 1, 0}, {0, 0, 1}));
    Frames(2);
    EXPECT_FALSE(s.washable->shouldBeCompleted);
    EXPECT_GT(s.washable->completedPercentage, 0.02f);
    EXPECT_LT(s.washable->completedPercentage, 0.5f);
}

// A scene may name the half-mud look as the counter's reference, and the
// job before may have disarmed the shared half-mud tool: neither may leave
// a surface reading clean unsprayed or a stage nobody can paint.
TEST_F(Washing, ATwoStageSurfaceCountsFromTheFullMudAndTakesTheFirstStagesPaint) {
    Build(1, true);
    Surface& s = surfaces_[0];
    s.counter->referenceTexture = halfMudLook;
    halfMudTool->initialized = false;
    mission->Begin();
    Frames(1);
    ASSERT_EQ(s.washable->PaintTool(), halfMudTool);
    EXPECT_TRUE(halfMudTool->initialized);
    // One stamp at the centre of the top face must not finish the first stage; the full spray
    // further down must.
    const glm::vec3 top = s.object->transform().position() + glm::vec3(0, 0.5f, 0);
    halfMudTool->HandleHitPoint(top, Into({0, 1, 0}, {0, 0, 1}));
    Frames(2);
    EXPECT_FALSE(s.washable->partallyCleaned);
    EXPECT_LT(s.washable->completedPercentage, 0.5f);
    SprayBox(*halfMudTool, s.object->transform().position());
    Frames(2);
    EXPECT_TRUE(s.washable->partallyCleaned);
}

// The scene's per-texel threshold is the designer's; only the editor ever
// overrode it.
TEST_F(Washing, KeepsTheChangeCountersThresholdFromTheScene) {
    // The threshold and the flag are set while the lifecycle is suspended, so both are in place
    // when it resumes.
    world.SuspendLifecycle();
    wt::GameObject& object = world.CreateObject("surface");
    object.AddComponent<wt::BoxCollider>();
    auto& counter = object.AddComponent<wt::ChangeCounter>();
    counter.threshold = 0.2f;
    object.AddComponent<Washable>().overrideChangeCounterThreshold = true;
    world.ResumeLifecycle();
    EXPECT_FLOAT_EQ(counter.threshold, 0.2f);
}

class CompleteGlow : public PrefsFixture {
protected:
    CompleteGlow() {
        auto original = std::make_shared<wt::Material>();
        object.AddComponent<wt::MeshRenderer>().materials = {original};
        vfx.completeVFX = std::make_shared<wt::Material>();
        original_ = original;
        Frames(1);
    }
    // Member order matters: the effect is added to this object, so the object must be initialised
    // first. Both exist before the constructor body uses them.
    wt::GameObject& object = world.CreateObject("surface");
    WashingCompleteVFX& vfx = object.AddComponent<WashingCompleteVFX>();
    std::shared_ptr<wt::Material> original_;
};

TEST_F(CompleteGlow, PulsesUpAndBackThenRestoresTheMaterial) {
    vfx.PlayVFX();
    vfx.PlayVFX();  // the same frame: one effect
    EXPECT_TRUE(vfx.busy);
    EXPECT_EQ(object.GetComponent<wt::MeshRenderer>()->material(), vfx.completeVFX);
    float peak = 0.0f;
    // The cap of 240 frames makes an effect that never ends fail the busy check below instead of
    // hanging the test.
    for (int i = 0; i < 240 && vfx.busy; ++i) {
        Frames(1);
        peak = std::max(peak, vfx.completeVFX->GetFloat("_FresnelPower"));
    }
    EXPECT_FALSE(vfx.busy);
    // The peak is sampled once per frame, so some frame must land on 5 itself; a pulse that turned
    // back between frames at 4.9 would fail.
    EXPECT_FLOAT_EQ(peak, 5.0f);
    EXPECT_FLOAT_EQ(vfx.completeVFX->GetFloat("_FresnelPower"), 1.5f);
    EXPECT_EQ(object.GetComponent<wt::MeshRenderer>()->material(), original_);
}

}  // namespace
}  // namespace washtown::testing

namespace washtown::testing {
namespace {

TEST_F(Washing, AMissingStageTextureKeepsTheLookAndSaysSo) {
    Build(1);
    Surface& s = surfaces_[0];
    // Read before the mission begins, so the comparison shows that the missing texture left the
    // material as it was.
    auto before = s.object->GetComponent<wt::MaterialCloner>()->material()->GetTexture("_TextureSample1");
    s.washable->fullMudTexture.reset();
    mission->Begin();
    EXPECT_EQ(s.object->GetComponent<wt::MaterialCloner>()->material()->GetTexture("_TextureSample1"), before);
    // The message carries the object's full hierarchy path, so renaming any object along it in the
    // rig breaks this check.
    EXPECT_TRUE(log.ContainsText("Washable 'Mission (0)/Primary Obj Container/Obj (1)/SubObjContainer/surface 0' has no texture"));
}

}  // namespace
}  // namespace washtown::testing
