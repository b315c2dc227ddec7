/*
 * Drives a mission by reporting counts out of a total for its surfaces and checks what follows:
 * fractions, stages, completion events, stored state and markers. Build makes the surfaces, Begin
 * arms them, and Report feeds one of them a count. A surface that reaches its threshold completes
 * its step, and this can complete the objective and the mission before Report returns. Several
 * tests therefore compare a log of events, where order matters as much as number.
 */
#include <string>
#include <vector>

#include "data/PlayerPrefKeys.h"
#include "platform/offscreen/OffScreenIndicator.h"
#include "support/MissionRig.h"

namespace washtown::testing {
namespace {

class MissionFlow : public MissionRig {
protected:
    // Call this after Build, since the loop binds to the surfaces present at that moment. Each
    // surface listener holds a reference into surfaces_, which must not be cleared while the
    // listeners can still run.
    void Record() {
        mission->events.onMissionComplete.AddListener([this](Mission&) { log_.push_back("mission"); });
        objective->events.onObjectiveComplete.AddListener([this] { log_.push_back("objective"); });
        for (Surface& s : surfaces_)
            s.sub->events.onSubObjectiveComplete.AddListener([this, &s] { log_.push_back(s.object->name()); });
    }
    std::vector<std::string> log_;
};

TEST_F(MissionFlow, CompletionCascadesBeforeTheSurfaceEvaluationReturns) {
    Build(2);
    Record();
    mission->Begin();
    // 990 of 1000 finishes the first surface, but the second is still untouched and holds the
    // mission open.
    Report(surfaces_[0], 990, 1000);
    EXPECT_FALSE(mission->completed);
    // No fraction is negative, so reading 0 below shows that the listener ran and saw the value.
    float fractionSeenByMission = -1.0f;
    mission->events.onMissionComplete.AddListener(
        [&](Mission&) { fractionSeenByMission = surfaces_[1].washable->completedPercentage; });
    Report(surfaces_[1], 995, 1000);
    EXPECT_TRUE(mission->completed) << "complete within the evaluation call";
    // These listeners were added last, so each runs after the nested cascade its event set off.
    EXPECT_EQ(log_, (std::vector<std::string>{"surface 0", "mission", "objective", "surface 1"}));
    EXPECT_FLOAT_EQ(fractionSeenByMission, 0.0f) << "the fraction is written after the cascade has run";
    EXPECT_NEAR(surfaces_[1].washable->completedPercentage, 0.995f, 1e-6f);
    EXPECT_EQ(controller->currentMode, Enums::PlayerMode::TPS) << "completion switches back to third person";
}

TEST_F(MissionFlow, ProgressIsTheMeanOfFractionsClampedToOne) {
    Build(2);
    float reported = -1.0f;
    // The listener writes to a local variable, and the event is reached without a mission object;
    // the scoped connection ends the listening when the test does.
    wt::ScopedConnection listening = Mission::ProgressReported().AddListener([&](float p) { reported = p; });
    mission->Begin();
    // Weight 3 turns 400 of 1000 into 1.2. The mean counts that as 1 and adds 0.5 from the other
    // surface, which gives 0.75.
    surfaces_[1].washable->multiplierClean = 3.0f;
    Report(surfaces_[0], 500, 1000);
    Report(surfaces_[1], 400, 1000);
    Frames(1);
    EXPECT_NEAR(surfaces_[1].washable->completedPercentage, 1.2f, 1e-5f) << "the surface's own fraction is not clamped";
    EXPECT_NEAR(reported, (0.5f + 1.0f) / 2.0f, 1e-5f) << "an over-counted surface adds no more than 1";
}

TEST_F(MissionFlow, StageEndsAtThresholdForEachWeight) {
    struct Case {
        float weight;
        int count;
        bool clean;
    };
    // The limit of 0.99 applies to the weighted fraction: with weight 2, 494 gives 0.988 and falls
    // short, while 495 gives exactly 0.99. Weight 0 acts like weight 1 here, with 989 too few and
    // 990 enough.
    for (const Case c : {Case{0.0f, 989, false}, Case{0.0f, 990, true}, Case{1.0f, 990, true}, Case{2.0f, 494, false},
                         Case{2.0f, 495, true}}) {
        // Without this, index 0 could still name the surface of the previous case.
        surfaces_.clear();
        Build(1);
        mission->Begin();
        surfaces_[0].washable->multiplierClean = c.weight;
        Report(surfaces_[0], c.count, 1000);
        EXPECT_EQ(surfaces_[0].washable->shouldBeCompleted, c.clean) << "weight " << c.weight << " count " << c.count;
    }
}

// Reaching the threshold the first time swaps the tool and the reference look instead of
// completing. The count then measures something new and may drop, here from 0.995 to 0.3, and the
// mission completes only on the second pass.
TEST_F(MissionFlow, HalfMudSurfaceCleansInTwoStages) {
    Build(1, true);
    Surface& s = surfaces_[0];
    mission->Begin();
    EXPECT_EQ(s.washable->PaintTool(), halfMudTool);
    Report(s, 995, 1000);
    EXPECT_TRUE(s.washable->partallyCleaned);
    EXPECT_FALSE(s.washable->shouldBeCompleted);
    EXPECT_EQ(s.counter->referenceTexture, halfMudLook) << "the count now measures against the half-mud look";
    EXPECT_EQ(s.washable->PaintTool(), cleanTool);
    // The swap itself does not reset the fraction; it keeps the first stage's value until the next
    // report.
    EXPECT_NEAR(s.washable->completedPercentage, 0.995f, 1e-6f);
    Report(s, 300, 1000);
    EXPECT_NEAR(s.washable->completedPercentage, 0.3f, 1e-6f) << "progress rises twice for such a surface";
    Report(s, 1000, 1000);
    EXPECT_TRUE(mission->completed);
}

TEST_F(MissionFlow, CountChangesBeforeInitAndAfterCompletionChangeNothing) {
    Build(1);
    Surface& s = surfaces_[0];
    // Before Begin even a full count is ignored, and the fraction does not move either.
    Report(s, 1000, 1000);
    EXPECT_FALSE(s.washable->shouldBeCompleted);
    EXPECT_EQ(s.washable->completedPercentage, 0.0f);
    mission->Begin();
    Report(s, 1000, 1000);
    ASSERT_TRUE(s.washable->shouldBeCompleted);
    // A lower count after completion cannot pull the fraction back to 0.01.
    Report(s, 10, 1000);
    EXPECT_FLOAT_EQ(s.washable->completedPercentage, 1.0f);
}

TEST_F(MissionFlow, InitArmsAndResetShowsCleanWithoutCompleting) {
    Build(1);
    Surface& s = surfaces_[0];
    mission->Begin();
    EXPECT_TRUE(cleanTool->initialized);
    EXPECT_TRUE(s.counter->enabled());
    EXPECT_EQ(s.object->GetComponent<wt::MaterialCloner>()->material()->GetTexture("_TextureSample1"), mudLook);
    Report(s, 400, 1000);
    // Reset turns off the tool, painting and marker and puts the clean look in the same texture
    // slot, yet keeps the 0.4 and does not set the completion flag. Looking clean and counting as
    // clean are separate states.
    s.washable->ResetWashable();
    EXPECT_FALSE(cleanTool->initialized);
    EXPECT_FALSE(s.object->GetComponent<wt::Paintable>()->enabled());
    EXPECT_FALSE(s.object->GetComponent<OffScreenTarget>()->enabled());
    EXPECT_EQ(s.object->GetComponent<wt::MaterialCloner>()->material()->GetTexture("_TextureSample1"), cleanLook);
    EXPECT_NEAR(s.washable->completedPercentage, 0.4f, 1e-6f);
    EXPECT_FALSE(s.washable->shouldBeCompleted);
}

TEST_F(MissionFlow, ForcedCompletionCompletesEverySubObjectiveAndRepeatsObjectiveEvents) {
    Build(2);
    Record();
    mission->Begin();
    // No count has been reported, so the completion below is due to force alone.
    mission->Abort();
    EXPECT_TRUE(mission->completed);
    for (Surface& s : surfaces_) {
        EXPECT_TRUE(s.sub->completed);
        EXPECT_FALSE(s.object->GetComponent<OffScreenTarget>()->enabled());
        EXPECT_FALSE(s.object->GetComponent<wt::Paintable>()->enabled());
    }
    // Under force the objective's own check completes it inside the loop, then the force path again.
    EXPECT_EQ(log_, (std::vector<std::string>{"surface 0", "mission", "objective", "surface 1", "objective", "mission"}));
    log_.clear();
    mission->CompleteMission(false);
    EXPECT_TRUE(log_.empty()) << "a completed mission raises nothing";
}

TEST_F(MissionFlow, DebugCompleteWaitsForBeginAndRaisesOnce) {
    Build(1);
    Record();
    // Set too early on purpose: the request is held through three frames, and the first frame
    // after Begin acts on it.
    mission->debug_Complete = true;
    Frames(3);
    EXPECT_FALSE(mission->completed);
    mission->Begin();
    Frames(1);
    EXPECT_TRUE(mission->completed);
    EXPECT_EQ(std::count(log_.begin(), log_.end(), "mission"), 1);
}

TEST_F(MissionFlow, CompletionIsStoredAsOneAndOnlyOneCounts) {
    Build(1);
    mission->MarkAsComplete();
    // The fallback value is the opposite of the expected one, here and below, so a missing key
    // cannot pass for a stored result.
    EXPECT_EQ(wt::PrefsStore::GetInt("Level_3", 0), 1);
    mission->MarkAsNotCompleted();
    EXPECT_EQ(wt::PrefsStore::GetInt("Level_3", 1), 0);
    // 2 and -1 show that completed means equal to 1, not merely different from 0.
    for (const int stored : {0, 1, 2, -1}) {
        wt::PrefsStore::SetInt(PlayerPrefKeys::Level(3), stored);
        mission->missionDetail.ReFresh();
        EXPECT_EQ(mission->missionDetail.completed, stored == 1) << stored;
    }
}

TEST_F(MissionFlow, MissionWithoutSurfacesReportsZeroWithOneWarning) {
    Build(0);
    float reported = -1.0f;
    wt::ScopedConnection listening = Mission::ProgressReported().AddListener([&](float p) { reported = p; });
    mission->Begin();
    // Three frames but a single warning, so it is not repeated on each frame. With nothing to
    // average, the reported progress is 0.
    Frames(3);
    EXPECT_EQ(reported, 0.0f);
    EXPECT_EQ(log.Count(wt::LogLevel::Warning), 1);
    EXPECT_TRUE(log.ContainsText("Mission 'Mission (0)' has no washable surfaces"));
}

TEST_F(MissionFlow, DestroyedSurfacesLeaveTheRegistry) {
    Build(2);
    // The registry is static, so the test compares against its size now instead of assuming how
    // many entries it holds.
    const std::size_t before = GamePlayManager::paintTools().size();
    const wt::Collider* collider = surfaces_[0].object->GetComponent<wt::Collider>();
    ASSERT_EQ(GamePlayManager::paintTools().Find(collider), surfaces_[0].washable);
    world.Destroy(*surfaces_[0].object);
    Frames(1);
    EXPECT_EQ(GamePlayManager::paintTools().size(), before - 1);
    int visited = 0;
    // The walk has to agree with size(), so a destroyed surface may not linger as an entry that is
    // still visited.
    GamePlayManager::paintTools().ForEach([&](Washable&) { ++visited; });
    EXPECT_EQ(visited, static_cast<int>(before - 1));
}

// Every surface of the job is marked from its start, not only those whose
// step began; a nearly clean one pulses; each marker goes with its surface.
TEST_F(MissionFlow, MarkersShowFromTheStartPulseNearTheEndAndGoWithTheirSurfaces) {
    auto& layer = world.CreateObject("Indicator").AddComponent<wt::OffScreenIndicator>();
    Build(3);
    objective->initAllChildSubObjs = false;  // only the first step starts
    for (Surface& s : surfaces_) s.washable->OffScreenTarget()->SetEnabled(false);  // as scenes hold them
    const auto marked = [&](std::size_t i) { return surfaces_[i].washable->OffScreenTarget()->enabled(); };
    EXPECT_FALSE(marked(0) || marked(1) || marked(2)) << "nothing is marked before the job";
    mission->Begin();
    EXPECT_TRUE(marked(0) && marked(1) && marked(2));
    EXPECT_EQ(layer.targets().size(), 3u);
    EXPECT_FALSE(surfaces_[2].sub->initiated);

    // A fraction of 0.5 does not pulse and 0.9 does; the test leaves open where between them the
    // pulse begins.
    Report(surfaces_[1], 500, 1000);
    EXPECT_FALSE(surfaces_[1].washable->OffScreenTarget()->pulse);
    Report(surfaces_[1], 900, 1000);
    EXPECT_TRUE(surfaces_[1].washable->OffScreenTarget()->pulse) << "nearly clean";
    Report(surfaces_[0], 1000, 1000);
    EXPECT_FALSE(marked(0));
    EXPECT_TRUE(marked(1) && marked(2));
    Report(surfaces_[2], 1000, 1000);  // cleaned before its step began...
    surfaces_[2].sub->Init();           // ...which begins now
    EXPECT_FALSE(marked(2)) << "a clean surface is not marked again";

    // This was the last open surface, so its count completes the mission and empties the
    // indicator's target list.
    Report(surfaces_[1], 1000, 1000);
    ASSERT_TRUE(mission->Completed());
    EXPECT_FALSE(marked(0) || marked(1) || marked(2));
    EXPECT_TRUE(layer.targets().empty());
}

}  // namespace
}  // namespace washtown::testing
