/*
 * Feeds a synthetic sine through the voice mixer and judges the output by counting cycles,
 * comparing samples and checking when voices end. Tone makes the clip, MixFor pulls a number of
 * frames and splits them into left and right, and Cycles measures the pitch of what came out.
 * Mixing advances the voices, so successive MixFor calls on one mixer hear consecutive stretches
 * of the sound.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/VoiceMixer.h"

namespace {

constexpr int kRate = 8000;

// One second of a 100 Hz sine, mono, at the mixer's own rate.
wt::AudioClip Tone() {
    wt::AudioClip clip;
    clip.name = "tone";
    clip.sampleRate = kRate;
    // One cycle takes 80 samples (8000 / 100), and the clip holds exactly 100 cycles, so its end
    // joins its start smoothly when looped. The peak of 16000 is about half the 16-bit range.
    for (int i = 0; i < kRate; ++i)
        clip.samples.push_back(static_cast<std::int16_t>(16000.0 * std::sin(2.0 * M_PI * 100.0 * i / kRate)));
    return clip;
}

struct Mixed {
    std::vector<std::int16_t> left, right;
};

Mixed MixFor(wt::VoiceMixer& mixer, int frames) {
    // Two values per frame, left then right, so the buffer is twice as long as the frame count.
    std::vector<std::int16_t> stereo(2 * static_cast<std::size_t>(frames));
    mixer.Mix(stereo.data(), frames);
    Mixed out;
    for (std::size_t i = 0; i < stereo.size(); i += 2) {
        out.left.push_back(stereo[i]);
        out.right.push_back(stereo[i + 1]);
    }
    return out;
}

// Rising zero crossings: the tone's cycles in the samples.
int Cycles(const std::vector<std::int16_t>& samples) {
    int cycles = 0;
    // The tone starts at 0, which is not a crossing. In 2000 samples at pitch 1 the crossings fall
    // at 80, 160 and so on to 1920, which makes 24 rather than 25; hence the tolerance of 1 in the
    // tests.
    for (std::size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
    return cycles;
}

TEST(VoiceMixer, PitchRaisesTheToneAndShortensTheClip) {
    const wt::AudioClip tone = Tone();
    struct Case {
        float pitch;
        int cyclesInAQuarterSecond;
        int framesUntilTheEnd;
    };
    // At pitch 2, 2000 output frames use up 4000 samples, or 50 cycles, and the clip ends after
    // 4000 frames. At 0.5 they use 1000 samples, or 12.5 cycles, and it lasts 16000 frames.
    for (const Case c : {Case{1.0f, 25, kRate}, Case{2.0f, 50, kRate / 2}, Case{0.5f, 12, 2 * kRate}}) {
        wt::VoiceMixer mixer(kRate);
        const wt::VoiceId voice = mixer.Play(tone, 1.0f, c.pitch, false);
        EXPECT_NEAR(Cycles(MixFor(mixer, kRate / 4).left), c.cyclesInAQuarterSecond, 1) << "pitch " << c.pitch;
        // Stops two frames short of the expected end; the four frames after it cross the end, so
        // the length is pinned to within two frames either way.
        MixFor(mixer, c.framesUntilTheEnd - kRate / 4 - 2);
        EXPECT_TRUE(mixer.IsPlaying(voice)) << "pitch " << c.pitch;
        MixFor(mixer, 4);
        EXPECT_FALSE(mixer.IsPlaying(voice)) << "pitch " << c.pitch;
    }
}

TEST(VoiceMixer, PitchChangesWhileAVoicePlays) {
    const wt::AudioClip tone = Tone();
    wt::VoiceMixer mixer(kRate);
    const wt::VoiceId voice = mixer.Play(tone, 1.0f, 1.0f, true);
    EXPECT_NEAR(Cycles(MixFor(mixer, kRate / 4).left), 25, 1);
    mixer.SetPitch(voice, 1.5f);
    // A quarter second at 150 Hz is 37.5 cycles.
    EXPECT_NEAR(Cycles(MixFor(mixer, kRate / 4).left), 37, 1);
}

TEST(VoiceMixer, AClipAtAnotherRateIsResampledToTheOutput) {
    wt::AudioClip tone = Tone();
    tone.sampleRate = kRate / 2;  // the same samples are now a 50 Hz tone lasting two seconds
    wt::VoiceMixer mixer(kRate);
    const wt::VoiceId voice = mixer.Play(tone, 1.0f, 1.0f, false);
    EXPECT_NEAR(Cycles(MixFor(mixer, kRate).left), 50, 1);
    // The 8000 output frames used up 4000 of the 8000 samples, so half the clip is still to come.
    EXPECT_TRUE(mixer.IsPlaying(voice));
}

TEST(VoiceMixer, ALoopingVoiceWrapsAroundWithoutAGap) {
    const wt::AudioClip tone = Tone();
    wt::VoiceMixer mixer(kRate);
    const wt::VoiceId voice = mixer.Play(tone, 1.0f, 1.0f, true);
    MixFor(mixer, kRate - 100);
    // Takes the last 100 samples of the clip and the first 100 of the next round, with the seam in
    // the middle.
    const Mixed across = MixFor(mixer, 200);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    EXPECT_NEAR(Cycles(across.left), 2, 1);
    // The steepest step of the sine is about 16000 * 2 * pi / 80 = 1257, so 1500 lets the tone
    // through but not a jump at the seam.
    for (std::size_t i = 1; i < across.left.size(); ++i)
        EXPECT_LT(std::abs(across.left[i] - across.left[i - 1]), 1500) << "a click at sample " << i;
}

TEST(VoiceMixer, VoicesAddUpScaledByVolumeAndAMonoClipFillsBothSides) {
    const wt::AudioClip tone = Tone();
    wt::VoiceMixer mixer(kRate);
    mixer.Play(tone, 0.5f, 1.0f, false);
    const wt::VoiceId second = mixer.Play(tone, 0.25f, 1.0f, false);
    const Mixed both = MixFor(mixer, 20);
    EXPECT_EQ(both.left, both.right);
    // Sample 10 is an eighth of a cycle in, about 11313, so the two voices should add up to about
    // 8485. The tolerance allows for rounding in each.
    EXPECT_NEAR(both.left[20 / 2], 0.75f * tone.samples[20 / 2], 2.0f);
    mixer.Stop(second);
    mixer.SetVolume(second, 1.0f);  // a stopped voice is simply gone
    EXPECT_FALSE(mixer.IsPlaying(second));
}

TEST(VoiceMixer, LoudVoicesClipInsteadOfWrappingAround) {
    wt::AudioClip loud;
    loud.sampleRate = kRate;
    loud.samples.assign(100, 30000);
    wt::VoiceMixer mixer(kRate);
    for (int i = 0; i < 3; ++i) mixer.Play(loud, 1.0f, 1.0f, false);
    // The sum is 90000, far above the 16-bit maximum. Wrapping around would give 90000 - 65536 =
    // 24464.
    EXPECT_EQ(MixFor(mixer, 10).left[5], 32767);
}

}  // namespace
