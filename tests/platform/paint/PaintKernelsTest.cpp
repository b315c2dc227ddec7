#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/paint/PaintKernels.h"

namespace {

using wt::PaintKernels::CountDifferingTexels;
using wt::PaintKernels::DifferenceLimit;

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
        std::vector<std::uint8_t> a(20 * 4), b(20 * 4), mask(20, 0xFF);
        for (std::size_t i = 0; i < 20; ++i) {
            for (std::size_t ch = 0; ch < 4; ++ch) {
                const bool up = i % 2 == 0;
                a[i * 4 + ch] = up ? 0 : 255;
                b[i * 4 + ch] = static_cast<std::uint8_t>(up ? c.delta[ch] : 255 - c.delta[ch]);
            }
        }
        EXPECT_EQ(CountDifferingTexels(a.data(), b.data(), mask.data(), 20, DifferenceLimit(c.threshold)),
                  c.differs ? 20u : 0u)
            << int(c.delta[0]) << "," << int(c.delta[1]) << "," << int(c.delta[2]) << "," << int(c.delta[3])
            << " at " << c.threshold;
    }
}

// The wide loop against a plain one, over lengths around its block sizes
// (16 texels, 255 blocks of 16) and random masks.
TEST(PaintKernels, CountMatchesAPlainLoopForAnyLengthAndMask) {
    std::mt19937 random(7);
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 63u, 4079u, 4080u, 4081u, 10000u}) {
        std::vector<std::uint8_t> a(length * 4), b(length * 4), mask(length);
        for (auto& v : a) v = static_cast<std::uint8_t>(random());
        // Mostly small differences, so the limit is crossed both ways.
        for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(a[i] + random() % 3);
        for (auto& m : mask) m = random() % 4 != 0 ? 0xFF : 0;
        for (int limit : {0, 2, 5}) {
            std::uint32_t expected = 0;
            for (std::size_t i = 0; i < length; ++i) {
                int sum = 0;
                for (std::size_t c = 0; c < 4; ++c) sum += std::abs(a[i * 4 + c] - b[i * 4 + c]);
                expected += (mask[i] && sum > limit) ? 1u : 0u;
            }
            EXPECT_EQ(CountDifferingTexels(a.data(), b.data(), mask.data(), length, limit), expected)
                << length << " texels, limit " << limit;
        }
    }
}

}  // namespace
