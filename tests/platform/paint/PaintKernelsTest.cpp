#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/paint/PaintKernels.h"

namespace {

using wt::PaintKernels::CountDifferingTexels;
using wt::PaintKernels::CountedWords;
using wt::PaintKernels::DifferenceLimit;

// Bit i of the words for every i with counted[i].
std::vector<std::uint32_t> CountedBits(const std::vector<bool>& counted) {
    std::vector<std::uint32_t> words(CountedWords(counted.size()), 0);
    for (std::size_t i = 0; i < counted.size(); ++i)
        if (counted[i]) words[i / 32] |= 1u << (i % 32);
    return words;
}

TEST(PaintKernels, DifferenceLimitIsThresholdTimes255Truncated) {
    const struct {
        float threshold;
        int limit;
    } cases[] = {{0.01f, 2}, {0.0f, 0}, {0.5f, 127}, {1.0f, 255}, {0.02f, 5}, {4.0f, 1020}};
    for (const auto& c : cases) EXPECT_EQ(DifferenceLimit(c.threshold), c.limit) << c.threshold;
}

TEST(PaintKernels, TexelDiffersOnlyWhenChannelDifferencesSumAboveTheLimit) {
    const struct {
        std::uint8_t delta[4];
        float threshold;
        bool differs;
    } cases[] = {
        {{2, 0, 0, 0}, 0.01f, false},   {{3, 0, 0, 0}, 0.01f, true},      {{1, 1, 0, 0}, 0.01f, false},
        {{1, 1, 1, 0}, 0.01f, true},    {{0, 0, 0, 3}, 0.01f, true},      {{0, 0, 0, 0}, 0.0f, false},
        {{0, 0, 1, 0}, 0.0f, true},     {{255, 0, 0, 0}, 1.0f, false},    {{255, 1, 0, 0}, 1.0f, true},
        {{255, 255, 255, 255}, 4.0f, false}, {{127, 0, 0, 0}, 0.5f, false}, {{64, 64, 0, 0}, 0.5f, true},
    };
    for (const auto& c : cases) {
        // The same difference 20 times over, upward on even texels and downward
        // on odd ones, so both the wide and the tail loops see both signs.
        std::vector<std::uint8_t> a(20 * 4), b(20 * 4);
        const std::vector<std::uint32_t> counted = CountedBits(std::vector<bool>(20, true));
        for (std::size_t i = 0; i < 20; ++i) {
            for (std::size_t ch = 0; ch < 4; ++ch) {
                const bool up = i % 2 == 0;
                a[i * 4 + ch] = up ? 0 : 255;
                b[i * 4 + ch] = static_cast<std::uint8_t>(up ? c.delta[ch] : 255 - c.delta[ch]);
            }
        }
        EXPECT_EQ(CountDifferingTexels(a.data(), b.data(), counted.data(), 20, DifferenceLimit(c.threshold)),
                  c.differs ? 20u : 0u)
            << int(c.delta[0]) << "," << int(c.delta[1]) << "," << int(c.delta[2]) << "," << int(c.delta[3])
            << " at " << c.threshold;
    }
}

// The wide loops against a plain one, over lengths around their block sizes
// (16 and 32 texels), random masks with whole empty words, and runs of texels
// equal to the reference, which the wide loop skips without summing.
TEST(PaintKernels, CountMatchesAPlainLoopForAnyLengthMaskAndRunOfEqualTexels) {
    std::mt19937 random(7);
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 63u, 64u, 100u, 4081u, 10000u}) {
        std::vector<std::uint8_t> a(length * 4), b(length * 4);
        std::vector<bool> counted(length);
        for (auto& v : a) v = static_cast<std::uint8_t>(random());
        b = a;
        for (std::size_t i = 0; i < length; ++i) {
            // Blocks of 40 texels: every third equal, the rest mostly small differences, so the limit is crossed both ways.
            if ((i / 40) % 3 != 0)
                for (std::size_t c = 0; c < 4; ++c) b[i * 4 + c] = static_cast<std::uint8_t>(a[i * 4 + c] + random() % 3);
            // Blocks of 70 texels: every fourth not counted at all.
            counted[i] = (i / 70) % 4 != 3 && random() % 4 != 0;
        }
        const std::vector<std::uint32_t> bits = CountedBits(counted);
        for (int limit : {0, 2, 5}) {
            std::uint32_t expected = 0;
            for (std::size_t i = 0; i < length; ++i) {
                int sum = 0;
                for (std::size_t c = 0; c < 4; ++c) sum += std::abs(a[i * 4 + c] - b[i * 4 + c]);
                expected += (counted[i] && sum > limit) ? 1u : 0u;
            }
            EXPECT_EQ(CountDifferingTexels(a.data(), b.data(), bits.data(), length, limit), expected)
                << length << " texels, limit " << limit;
        }
    }
}

}  // namespace
