/*
 * Checks that the engine sound sets the pitch, volume and playing state of an audio source from
 * the car's drivetrain. The fixture puts both components on a test car standing on wide ground.
 * One test asks for the pitch curve directly; the other drives the car and compares the source
 * with that curve frame by frame.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/vehicle/EngineSound.h"
#include "support/HeadlessWorld.h"
#include "support/TestCar.h"
#include "support/TestClips.h"

namespace washtown::testing {
namespace {

class EngineSoundTest : public HeadlessWorld {
protected:
    EngineSoundTest() {
        Ground(world, 600.0f);
        source.clip = SilentClip("engine", 1.0f);
        // The clip lasts one second; without the loop it would end by itself, and the isPlaying
        // checks would say nothing about the engine.
        source.loop = true;
        Frames(1);
    }

    // Members are set up in this order, so the car exists before the components are added to it.
    wt::VehicleController& car = TestCar(world);
    wt::AudioSource& source = car.gameObject().AddComponent<wt::AudioSource>();
    wt::EngineSound& sound = car.gameObject().AddComponent<wt::EngineSound>();
};

TEST_F(EngineSoundTest, PitchRunsFromIdleToTheRedLine) {
    const wt::Drivetrain& engine = car.drivetrain;
    struct Case {
        float rpm;
        float pitch;
    };
    const float middle = (sound.idlePitch + sound.redLinePitch) / 2.0f;
    // The pitch is linear between idle and maximum revs, so halfway gives the mean of the two
    // pitches, and it is held at the ends: 0 rpm sounds like idle and twice the maximum like the
    // red line.
    for (const Case c : {Case{0.0f, sound.idlePitch}, Case{engine.idleRpm, sound.idlePitch},
                         Case{(engine.idleRpm + engine.maxRpm) / 2.0f, middle}, Case{engine.maxRpm, sound.redLinePitch},
                         Case{engine.maxRpm * 2.0f, sound.redLinePitch}})
        EXPECT_FLOAT_EQ(sound.PitchAt(c.rpm), c.pitch) << c.rpm << " rpm";
}

TEST_F(EngineSoundTest, TheNoteRisesWithTheRevsAndStopsWithTheEngine) {
    Seconds(1.0f);
    ASSERT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.pitch, sound.idlePitch);
    const float idleVolume = source.volume;

    car.throttleInput = 1.0f;
    float lastPitch = source.pitch;
    bool rose = false;
    // Stops at the first upshift, as the revs drop with a higher gear; the limit of 60 frames ends
    // the loop if no shift comes.
    for (int frame = 0; frame < 60 && car.drivetrain.gear == 0; ++frame) {
        Frames(1);
        EXPECT_FLOAT_EQ(source.pitch, sound.PitchAt(car.drivetrain.rpm));
        // One rising frame is enough, since the revs need not climb in each of them.
        rose = rose || source.pitch > lastPitch;
        lastPitch = source.pitch;
    }
    EXPECT_TRUE(rose) << "accelerating in first gear raises the note";
    EXPECT_GT(source.volume, idleVolume);

    car.KillEngine();
    Frames(1);
    EXPECT_FALSE(source.isPlaying());
    car.SetEngine(true);
    Frames(1);
    EXPECT_TRUE(source.isPlaying()) << "the engine is heard again once it runs";
}

}  // namespace
}  // namespace washtown::testing
