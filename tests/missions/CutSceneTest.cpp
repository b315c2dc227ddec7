/*
 * Checks that CutScene passes on its timeline's played, paused and stopped signals as its own
 * events, and that a skip leaves the ending to the timeline.
 */
#include "missions/CutScene.h"
#include "support/HeadlessWorld.h"

namespace washtown::testing {
namespace {

class CutSceneEvents : public HeadlessWorld {
protected:
    CutSceneEvents() {
        wt::GameObject& object = world.CreateObject("Intro");
        player = &object.AddComponent<wt::TimelinePlayer>();
        player->SetDuration(20.0f);
        cut = &object.AddComponent<CutScene>();
        cut->events.onCutsceneBegin.AddListener([this] { ++begun; });
        cut->events.onCutscenePause.AddListener([this] { ++paused; });
        cut->events.onCutsceneEnded.AddListener([this] { ++ended; });
        Frames(1);
    }
    wt::TimelinePlayer* player = nullptr;
    CutScene* cut = nullptr;
    int begun = 0, paused = 0, ended = 0;
};

TEST_F(CutSceneEvents, SkipJumpsToNinetyNinePercentThenTheTimelineEndsNormally) {
    cut->Skip();
    // The factor is -0.01f widened to double, so the exact comparison holds only if the sum is
    // done in double: 20 less about 0.2 is just above 19.8.
    EXPECT_EQ(player->time(), 20.0 + 20.0 * -0.009999999776482582);
    EXPECT_GT(player->time(), 19.8);
    EXPECT_EQ(ended, 0);
    Frames(30);  // half a second covers the last 0.2
    EXPECT_EQ(ended, 1);
}

TEST_F(CutSceneEvents, ForwardsTheTimelinesPlayedPausedAndStopped) {
    ASSERT_EQ(player->state(), wt::PlayState::Playing);  // played on awake, before anyone listened
    player->Pause();
    // This is the one begin counted, since the play on awake came before the listeners.
    player->Play();
    player->Stop();
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace washtown::testing
