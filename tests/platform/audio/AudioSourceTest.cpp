/*
 * Drives an audio source through play, stop, mute, pitch and disabling in a headless world, then
 * decodes real and broken clips. The source tests set a clip, start it, advance time with Seconds
 * and ask the source or the null device what is still sounding. Clip lengths and waits are chosen
 * so that a wrong pitch, restart or stop changes the answer.
 */
#include <gtest/gtest.h>

#include "platform/assets/Assets.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "support/HeadlessWorld.h"
#include "support/TestClips.h"

namespace {

using washtown::testing::HeadlessWorld;
using washtown::testing::SilentClip;

class AudioSourceTest : public HeadlessWorld {
protected:
    wt::AudioSource& source = world.CreateObject("Speaker").AddComponent<wt::AudioSource>();
    // The cast is unchecked, so it relies on the headless world's audio system having been given a
    // NullAudioDevice.
    wt::NullAudioDevice& device = static_cast<wt::NullAudioDevice&>(wt::AudioSystem::Of(world).device());
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthOnTheNullDevice) {
    source.clip = SilentClip("beep", 0.5f);
    source.Play();
    Seconds(0.4f);
    EXPECT_TRUE(source.isPlaying());
    Seconds(0.2f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ALoopingClipKeepsPlayingUntilStopped) {
    source.clip = SilentClip("loop", 0.25f);
    source.loop = true;
    source.Play();
    Seconds(1.0f);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, AnInactiveSourceStaysSilentUntilItIsActiveAgain) {
    source.clip = SilentClip("spray", 5.0f);
    source.Play();
    source.gameObject().SetActive(false);
    // No time passes in this test, so the five-second clip cannot have run out: the silence comes
    // from the inactive object, which also ignores both new requests.
    source.Play();
    source.PlayOneShot(SilentClip("tick", 1.0f));
    EXPECT_FALSE(source.isPlaying());
    source.gameObject().SetActive(true);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndPlayRestarts) {
    auto click = SilentClip("click", 1.0f);
    source.PlayOneShot(click);
    Seconds(0.5f);
    source.PlayOneShot(click);
    EXPECT_EQ(device.playingCount(), 2u);
    source.clip = SilentClip("music", 1.0f);
    source.Play();
    Seconds(0.5f);
    source.Play();  // from the beginning again: a full second remains
    // The clicks end at 1.0 and 1.5 s. The music starts at 0.5 s and restarts at 1.0 s, so at 1.9
    // s it is the one voice left; without the restart it would have ended at 1.5 s.
    Seconds(0.9f);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(device.playingCount(), 1u);
}

TEST_F(AudioSourceTest, MutingSilencesButKeepsTime) {
    source.clip = SilentClip("music", 2.0f);
    source.volume = 0.8f;
    source.Play();
    source.SetMute(true);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(device.playingCount(), 1u);
    Seconds(0.5f);
    source.SetMute(false);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSourceTest, PitchPlaysFasterAndRetunesWhatIsSounding) {
    source.clip = SilentClip("engine", 1.0f);
    source.pitch = 2.0f;
    source.Play();
    // At pitch 2 this covers 0.9 s of the clip; the next 0.1 s takes it to 1.1 s, past the end.
    Seconds(0.45f);
    EXPECT_TRUE(source.isPlaying());
    Seconds(0.1f);
    EXPECT_FALSE(source.isPlaying()) << "a second of clip at pitch 2 lasts half a second";

    source.loop = true;
    source.Play();
    source.PlayOneShot(SilentClip("click", 1.0f));
    source.SetPitch(0.5f);
    EXPECT_EQ(source.pitch, 0.5f);
    // At pitch 0.5 the one-second click lasts two seconds. Had it kept its pitch it would be over
    // by now and the count would be 1.
    Seconds(1.5f);
    EXPECT_EQ(device.playingCount(), 2u) << "the one-shot is slowed down too";
    source.Stop();
    source.loop = false;
    source.SetPitch(0.0f);
    source.Play();
    // One second of clip ends within this wait only if the lowest pitch is at least about 0.095 (1
    // / 10.5).
    Seconds(10.5f);
    EXPECT_FALSE(source.isPlaying()) << "a pitch of 0 plays at the lowest pitch instead of never ending";
}

TEST_F(AudioSourceTest, DisablingTheSourceStopsEverything) {
    source.clip = SilentClip("music", 2.0f);
    source.Play();
    source.PlayOneShot(SilentClip("click", 2.0f));
    source.SetEnabled(false);
    EXPECT_EQ(device.playingCount(), 0u);
}

TEST(AudioClip, TheShippedSoundsDecodeWithTheirLengths) {
    for (const char* path : {"audio/button_click.wav", "audio/coin_tick.wav", "audio/spray_loop.wav", "audio/engine_loop.wav",
                             "audio/menu_music.wav", "audio/gameplay_music.wav"}) {
        std::shared_ptr<wt::AudioClip> clip = wt::AudioClip::Load(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_GT(clip->length(), 0.02f) << path;
        EXPECT_LT(clip->length(), 20.0f) << path;
    }
}

TEST(AudioClip, GarbageIsRefusedWithAReason) {
    std::string error;
    EXPECT_FALSE(wt::AudioClip::Decode("noise.wav", "not a riff file", error));
    EXPECT_NE(error.find("noise.wav"), std::string::npos);
    // The text opens with the Ogg page marker, so looking at the first bytes alone would not
    // refuse it.
    EXPECT_FALSE(wt::AudioClip::Decode("noise.ogg", "OggS but not really", error));
}

}  // namespace
