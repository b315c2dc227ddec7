/*
 * Plays music and button sounds through one manager with two separate audio sources, so muting one
 * leaves the other alone. The fixture builds the manager with both sources as child objects, and
 * the tests read the sources, the audio device or the log. The manager can also be reached through
 * a static instance: the first one keeps that place, a second removes itself, and the instance is
 * empty once its object is destroyed.
 */
#include <gtest/gtest.h>

#include "data/SoundManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "support/HeadlessWorld.h"
#include "support/TestClips.h"

namespace {

using washtown::SoundManager;
using washtown::testing::HeadlessWorld;
using washtown::testing::SilentClip;

class SoundManagerTest : public HeadlessWorld {
protected:
    SoundManagerTest() {
        wt::GameObject& object = world.CreateObject("Sound Manager");
        sound = &world.CreateObject("Sound", &object.transform()).AddComponent<wt::AudioSource>();
        music = &world.CreateObject("Music", &object.transform()).AddComponent<wt::AudioSource>();
        // Music loops unless a test turns this off.
        music->loop = true;
        manager = &object.AddComponent<SoundManager>();
        manager->soundSource = sound;
        manager->musicSource = music;
    }

    wt::AudioSource* sound;
    wt::AudioSource* music;
    SoundManager* manager;
};

TEST_F(SoundManagerTest, MutingTheMusicLeavesButtonClicksAudible) {
    manager->PlayMusic(SilentClip("menu", 8.0f));
    manager->SetMusicMute(true);
    manager->PlaySound(SilentClip("click", 0.1f));
    EXPECT_TRUE(music->mute());
    EXPECT_FALSE(sound->mute());
    EXPECT_TRUE(sound->isPlaying());
}

TEST_F(SoundManagerTest, PlayingThePlayingMusicRestartsIt) {
    auto menu = SilentClip("menu", 1.0f);
    // A looping clip would still be playing at the end whether or not it had been restarted.
    music->loop = false;
    manager->PlayMusic(menu);
    Seconds(0.7f);
    manager->PlayMusic(menu);
    // The check comes at 1.4 s. The one-second clip would have ended at 1.0 s, but restarted at
    // 0.7 s it runs until 1.7 s.
    Seconds(0.7f);
    EXPECT_TRUE(music->isPlaying());  // 0.3 s would be left without the restart
    EXPECT_EQ(music->clip, menu);
}

TEST_F(SoundManagerTest, ClicksOverlap) {
    auto click = SilentClip("click", 1.0f);
    manager->PlaySound(click);
    manager->PlaySound(click);
    // The source can only say that it is playing, not how often, so the device is asked for the
    // count. The cast relies on the test world running on the null device.
    auto& device = static_cast<wt::NullAudioDevice&>(wt::AudioSystem::Of(world).device());
    EXPECT_EQ(device.playingCount(), 2u);
}

TEST_F(SoundManagerTest, AMissingClipIsLoggedAsInfoAndPlaysNothing) {
    manager->PlayMusic(nullptr);
    manager->PlaySound(nullptr);
    // One message for each of the two calls; a missing clip is not an error.
    EXPECT_EQ(log.Count(wt::LogLevel::Info), 2);
    EXPECT_TRUE(log.Contains(wt::LogLevel::Info, "provided audio clip is null"));
    EXPECT_EQ(log.Count(wt::LogLevel::Error), 0);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(SoundManagerTest, ASecondManagerRemovesItsOwnObject) {
    EXPECT_EQ(SoundManager::instance.get(), manager);
    wt::GameObject& copy = world.CreateObject("Sound Manager copy");
    copy.AddComponent<SoundManager>();
    // The copy is looked for only after a frame has passed, which gives its removal time to take
    // effect.
    Frames(1);
    EXPECT_EQ(world.Find("Sound Manager copy"), nullptr);
    EXPECT_EQ(SoundManager::instance.get(), manager);
}

TEST_F(SoundManagerTest, TheInstanceGoesWithItsObject) {
    world.Destroy(manager->gameObject());
    Frames(1);
    // The instance must read as empty here and not keep pointing at the destroyed manager.
    EXPECT_FALSE(SoundManager::instance);
}

}  // namespace
