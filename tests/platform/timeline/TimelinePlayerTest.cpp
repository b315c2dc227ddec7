/*
 * Plays a short keyed walk in a headless world and checks the time, the pose and the played,
 * paused and stopped events. The fixture builds the track while the director is inactive, so each
 * test starts playback by activating it and then advances the world in fixed ticks with Run.
 */
#include "platform/timeline/TimelinePlayer.h"
#include "support/HeadlessWorld.h"

namespace washtown::testing {
namespace {

constexpr float kTick = 0.05f;

// A 4-second walk: east for 2 s, then north for 2 s turning a quarter left.
class Cutscene : public HeadlessWorld {
protected:
    Cutscene() {
        director.SetActive(false);  // configured before it plays on awake
        player = &director.AddComponent<wt::TimelinePlayer>();
        const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
        // glm::quat takes w first, so this is the identity rotation.
        const glm::quat straight(1.0f, 0.0f, 0.0f, 0.0f);
        // Keys out of order on purpose: the player sorts them.
        player->AddTrack({&walker, {{2.0f, {2, 0, 0}, straight}, {0.0f, {0, 0, 0}, straight}, {4.0f, {2, 0, 2}, turned}}});
        player->played.AddListener([this] { ++playedCount; });
        player->paused.AddListener([this] { ++pausedCount; });
        player->stopped.AddListener([this] { ++stoppedCount; });
    }
    // Adding a half rounds to the nearest tick, so a division landing just under 20 still gives 20
    // frames for one second.
    void Run(float seconds) { Frames(static_cast<int>(seconds / kTick + 0.5f), kTick); }
    glm::vec3 at() const { return walker.transform().localPosition; }

    // Both objects are made by their initialisers before the constructor body runs, so it can
    // already use them.
    wt::GameObject& walker = world.CreateObject("walker");
    wt::GameObject& director = world.CreateObject("director");
    wt::TimelinePlayer* player = nullptr;
    int playedCount = 0;
    int pausedCount = 0;
    int stoppedCount = 0;
};

TEST_F(Cutscene, PlaysOnAwakeAndMovesTheBoundObjectAlongItsKeys) {
    director.SetActive(true);
    EXPECT_EQ(playedCount, 1);
    EXPECT_DOUBLE_EQ(player->duration(), 4.0);
    Run(1.0f);
    EXPECT_NEAR(player->time(), 1.0, 1e-4);
    EXPECT_NEAR(at().x, 1.0f, 1e-3f);
    // Now 3 s in, halfway through the second leg: x is done at 2, z is at 1 of 2, and the turn is
    // at 45 of 90 degrees.
    Run(2.0f);
    EXPECT_NEAR(at().x, 2.0f, 1e-3f);
    EXPECT_NEAR(at().z, 1.0f, 1e-3f);
    EXPECT_NEAR(glm::degrees(glm::angle(walker.transform().localRotation)), 45.0f, 0.1f);
}

TEST_F(Cutscene, PauseHoldsTimeAndPlayResumes) {
    director.SetActive(true);
    Run(1.0f);
    player->Pause();
    // Pausing twice raises one event only.
    player->Pause();
    Run(1.0f);
    EXPECT_EQ(pausedCount, 1);
    EXPECT_NEAR(player->time(), 1.0, 1e-4);
    EXPECT_EQ(player->state(), wt::PlayState::Paused);
    player->Play();
    Run(0.5f);
    EXPECT_EQ(playedCount, 2);
    EXPECT_NEAR(player->time(), 1.5, 1e-4);
}

TEST_F(Cutscene, StopRewindsAndReachingTheEndStopsHoldingTheLastPose) {
    director.SetActive(true);
    Run(1.0f);
    player->Stop();
    player->Stop();
    EXPECT_EQ(stoppedCount, 1);
    EXPECT_EQ(player->time(), 0.0);
    Run(1.0f);
    EXPECT_EQ(player->time(), 0.0) << "stopped time does not run";

    player->Play();
    // Five seconds outrun the four-second track, so it stops by itself and adds the second stopped
    // event.
    Run(5.0f);
    EXPECT_EQ(stoppedCount, 2);
    EXPECT_EQ(player->state(), wt::PlayState::Stopped);
    EXPECT_NEAR(at().x, 2.0f, 1e-4f);
    EXPECT_NEAR(at().z, 2.0f, 1e-4f);
}

TEST_F(Cutscene, JumpingNearTheEndPlaysOutTheRestAndStops) {
    director.SetActive(true);
    // Lands at 4 - 0.04 = 3.96 s, where z is 1.96. The pose is checked before a frame has run, so
    // SetTime itself has to apply it. The next 0.05 s tick passes the end.
    player->SetTime(player->duration() + player->duration() * static_cast<double>(-0.01f));
    EXPECT_NEAR(at().z, 1.96f, 1e-3f);
    Run(0.05f);
    EXPECT_EQ(stoppedCount, 1);
}

TEST_F(Cutscene, ATimeScaleOfZeroFreezesIt) {
    director.SetActive(true);
    Run(1.0f);
    world.time().timeScale = 0.0f;
    Run(1.0f);
    EXPECT_NEAR(player->time(), 1.0, 1e-4);
}

}  // namespace
}  // namespace washtown::testing
