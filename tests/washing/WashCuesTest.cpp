/*
 * Checks the sounds, sparkles and reward text that go with finishing surfaces and whole jobs. Add
 * wires the cues to a mission, and the tests report surfaces as clean, or abort the job, and then
 * count live particles and playing sounds. Both counts are running totals, because the effects
 * last longer than a test.
 */
#include "data/SoundManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "support/MissionRig.h"
#include "support/TestClips.h"
#include "washing/WashCues.h"

namespace washtown::testing {
namespace {

class Cues : public MissionRig {
protected:
    void Add() {
        wt::GameObject& sounds = world.CreateObject("Sound Manager");
        auto& manager = sounds.AddComponent<SoundManager>();
        manager.soundSource = &world.CreateObject("Sounds", &sounds.transform()).AddComponent<wt::AudioSource>();
        cues = &world.CreateObject("Cues").AddComponent<WashCues>();
        cues->mission = mission;
        sparkle = &world.CreateObject("Sparkle").AddComponent<wt::ParticleSystem>();
        // Without this the system could emit on its own, and the particles counted would not all
        // come from the cues.
        sparkle->playOnAwake = false;
        // Five seconds keeps the first burst alive while the second is counted. The clips are that
        // long for the same reason.
        sparkle->startLifetime = 5.0f;
        cues->sparkle = sparkle;
        cues->sparkleCount = 10;
        cues->lastSparkleScale = 2.0f;
        cues->ding = SilentClip("ding", 5.0f);
        cues->lastDing = SilentClip("last", 5.0f);
        cues->coin = SilentClip("coin", 5.0f);
        cues->rewardText = &world.CreateObject("Reward").AddComponent<wt::Text>();
        mission->missionDetail.rewardCoins = 250;
        Frames(1);
    }
    // The cast relies on the world running on the null audio device, which can tell how many
    // sounds are playing.
    std::size_t Playing() { return static_cast<wt::NullAudioDevice&>(wt::AudioSystem::Of(world).device()).playingCount(); }

    WashCues* cues = nullptr;
    wt::ParticleSystem* sparkle = nullptr;
};

TEST_F(Cues, EachCleanSurfaceDingsAndSparklesTheLastMoreAndTheJobPaysWithACoin) {
    Build(2);
    // Needs the mission from Build, so it has to come second.
    Add();
    mission->Begin();
    Report(surfaces_[0], 1000, 1000);
    EXPECT_EQ(sparkle->particles().size(), 10u);
    EXPECT_NEAR(glm::distance(sparkle->transform().position(), surfaces_[0].object->transform().position()), 0.0f, 1e-4f);
    EXPECT_EQ(Playing(), 1u);

    Report(surfaces_[1], 1000, 1000);
    ASSERT_TRUE(mission->Completed());
    // The last burst is sparkleCount times lastSparkleScale, 10 * 2 = 20, on top of the 10 still
    // alive.
    EXPECT_EQ(sparkle->particles().size(), 10u + 20u) << "the last surface's burst is bigger";
    EXPECT_EQ(Playing(), 3u) << "its ding and the coin";
    EXPECT_EQ(cues->rewardText->text, "+250 coins");
}

TEST_F(Cues, ASkippedJobSparklesNothing) {
    Build(2);
    Add();
    mission->Begin();
    mission->Abort();
    EXPECT_TRUE(sparkle->particles().empty());
    EXPECT_EQ(Playing(), 1u) << "only the coin";
}

}  // namespace
}  // namespace washtown::testing
