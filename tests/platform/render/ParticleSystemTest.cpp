/*
 * Steps one particle emitter by hand with Simulate and checks how many particles live, where they
 * go and how its clock runs. The fixture fixes rate, lifetime, speed and cone, so the expected
 * counts follow from simple arithmetic. The last test leaves the stepping to the frame loop
 * instead, to show that the emitter obeys the time scale.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "support/HeadlessWorld.h"

namespace {

using washtown::testing::HeadlessWorld;

class ParticleSystemTest : public HeadlessWorld {
protected:
    // The base class is built first, so the world is ready when this initialiser uses it. A cone
    // angle of zero keeps the flight direction predictable for the tests that check positions.
    wt::ParticleSystem& system = [this]() -> wt::ParticleSystem& {
        auto& added = world.CreateObject("Spray").AddComponent<wt::ParticleSystem>();
        added.emissionRate = 100.0f;
        added.startLifetime = 0.5f;
        added.startSpeed = 4.0f;
        added.coneAngle = 0.0f;
        return added;
    }();
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesDieAtTheirLifetime) {
    EXPECT_TRUE(system.isPlaying());  // plays on awake
    system.Simulate(0.25f);
    EXPECT_EQ(system.particles().size(), 25u);
    // One second is twice the lifetime, so early particles have died. At 100 a second living 0.5 s
    // about 50 remain, and the tolerance of 10 is what one 0.1 s step emits.
    for (int i = 0; i < 10; ++i) system.Simulate(0.1f);
    // A steady state: only the last half second's particles are alive.
    EXPECT_NEAR(static_cast<double>(system.particles().size()), 50.0, 10.0);
}

TEST_F(ParticleSystemTest, ParticlesFlyAlongTheObjectsForwardAndFall) {
    system.transform().SetEulerAngles({0, 90, 0});  // forward is +X
    system.gravity = 10.0f;
    system.Simulate(0.01f);
    ASSERT_FALSE(system.particles().empty());
    // Emission ends before the longer step, so the particle inspected has flown for about 0.2 s.
    // At speed 4 that is roughly 0.8 along X, well past the 0.5 required.
    system.Stop();
    system.Simulate(0.2f);
    const wt::ParticleSystem::Particle& p = system.particles().front();
    EXPECT_GT(p.position.x, 0.5f);
    EXPECT_NEAR(p.position.z, 0.0f, 1e-4f);
    EXPECT_LT(p.velocity.y, 0.0f);
}

TEST_F(ParticleSystemTest, StopEndsEmissionButLetsParticlesLiveOut) {
    system.Simulate(0.2f);
    system.Stop();
    EXPECT_FALSE(system.isPlaying());
    const std::size_t alive = system.particles().size();
    // The oldest particle is at most 0.3 s old after this step, below the 0.5 s lifetime, so none
    // may vanish. The next 0.5 s outlasts even the youngest.
    system.Simulate(0.1f);
    EXPECT_EQ(system.particles().size(), alive);
    system.Simulate(0.5f);
    EXPECT_TRUE(system.particles().empty());
}

TEST_F(ParticleSystemTest, TimeWrapsWhenLoopingAndEndsPlaybackOtherwise) {
    system.duration = 1.0f;
    system.Simulate(1.25f);
    EXPECT_NEAR(system.time(), 0.25f, 1e-5f);
    EXPECT_TRUE(system.isPlaying());

    system.looping = false;
    system.SetTime(0.9f);
    // 0.9 + 0.2 passes the duration of 1, so without looping the time is held at 1 rather than
    // wrapping to 0.1.
    system.Simulate(0.2f);
    EXPECT_FALSE(system.isPlaying());
    EXPECT_FLOAT_EQ(system.time(), 1.0f);
    system.Play();  // a stopped system starts over
    EXPECT_FLOAT_EQ(system.time(), 0.0f);
}

TEST_F(ParticleSystemTest, PlayWhilePlayingKeepsTheTime) {
    system.Simulate(0.3f);
    system.Play();
    EXPECT_NEAR(system.time(), 0.3f, 1e-5f);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
    system.maxParticles = 10;
    // Without the cap, 0.4 s at 100 a second would give 40 particles, all still within their
    // lifetime.
    system.Simulate(0.4f);
    EXPECT_EQ(system.particles().size(), 10u);
}

TEST_F(ParticleSystemTest, RunsOnTheFrameLoopInGameTime) {
    Frames(30);
    EXPECT_FALSE(system.particles().empty());
    wt::Time::SetTimeScale(0.0f);
    const std::vector<wt::ParticleSystem::Particle> frozen = system.particles();
    Frames(5);
    ASSERT_EQ(system.particles().size(), frozen.size());
    EXPECT_EQ(system.particles().front().position, frozen.front().position);
}

}  // namespace
