#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/paint/PaintKernels.h"
#include "platform/assets/MeshFactory.h"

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
        {{2, 2, 0, 0}, 0.01f, true},    {{128, 0, 0, 0}, 0.5f, true},     {{255, 0, 0, 0}, 1.1f, false},
    };
    constexpr std::uint32_t kTexels = 40;
    for (const auto& c : cases) {
        // The same difference 40 times over, upward on even texels and downward
        // on odd ones, so the widest loop (32 texels a step) and the tail loops see both signs.
        std::vector<std::uint8_t> a(kTexels * 4), b(kTexels * 4);
        const std::vector<std::uint32_t> counted = CountedBits(std::vector<bool>(kTexels, true));
        for (std::size_t i = 0; i < kTexels; ++i) {
            for (std::size_t ch = 0; ch < 4; ++ch) {
                const bool up = i % 2 == 0;
                a[i * 4 + ch] = up ? 0 : 255;
                b[i * 4 + ch] = static_cast<std::uint8_t>(up ? c.delta[ch] : 255 - c.delta[ch]);
            }
        }
        EXPECT_EQ(CountDifferingTexels(a.data(), b.data(), counted.data(), kTexels, DifferenceLimit(c.threshold)),
                  c.differs ? kTexels : 0u)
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

// A sphere stamp as the plain definition reads, texel by texel over the
// whole texture: blend the source in by depth inside the unit ball, copy it
// inside the soft edge at full strength. Returns whether any texel took paint.
bool ReferenceSphereStamp(const wt::TexelMap& map, wt::Texture& target, const wt::PaintKernels::SphereStamp& stamp) {
    const int full = static_cast<int>(std::lround(std::clamp(stamp.strength, 0.0f, 1.0f) * 256.0f));
    const float softness = std::clamp(stamp.softness, 1e-4f, 1.0f);
    const wt::Texture& source = *stamp.source;
    bool reached = false;
    for (int row = 0; row < map.height; ++row) {
        for (int column = 0; column < map.width; ++column) {
            const std::size_t i = map.Index(column, row);
            const glm::vec3 u = stamp.toShape.Apply({map.x[i], map.y[i], map.z[i]});
            const float d2 = glm::dot(u, u);
            if (!(d2 < 1.0f)) continue;
            int weight = static_cast<int>(static_cast<float>(full) * std::min(1.0f, (1.0f - std::sqrt(d2)) / softness) + 0.5f);
            if (full == 256 && d2 <= (1.0f - softness) * (1.0f - softness)) weight = 256;
            if (weight <= 0) continue;
            reached = true;
            const std::uint8_t* from = source.Row(row * source.height / map.height) +
                                       static_cast<std::size_t>(column * source.width / map.width) * 4;
            std::uint8_t* texel = target.Row(row) + static_cast<std::size_t>(column) * 4;
            for (int c = 0; c < 4; ++c) {
                const int difference = from[c] - texel[c];
                texel[c] = static_cast<std::uint8_t>(texel[c] + ((difference * weight + (difference > 0 ? 255 : 0)) >> 8));
            }
        }
    }
    return reached;
}

wt::Texture Noise(int width, int height, std::mt19937& random) {
    wt::Texture texture(width, height);
    for (auto& v : texture.texels) v = static_cast<std::uint8_t>(random());
    return texture;
}

wt::Mesh Moved(wt::Mesh mesh, const glm::vec3& by) {
    for (glm::vec3& p : mesh.positions) p += by;
    return mesh;
}

// The tiled, eight-at-a-time stamp against the definition: texture sizes
// that leave partial tiles and groups, sources of the same and of a smaller
// size, strengths and softnesses, and balls that reach the edge or nothing.
// On flat tiles the stamp solves where each row meets the ball and works
// distances out from the row's quadratic: balls that graze a row, cover the
// whole plane, or lie far from the mesh's origin check that it visits and
// copies the texels the definition does. The quadratic rounds a little
// differently from the definition's arithmetic on positions, so there a texel
// may be a step of weight off, which moves a channel by at most one; on a
// curved mesh, whose positions are read, the two agree exactly. Far out, the
// definition's arithmetic on positions of 1 km rounds a texel's place in the
// ball by a few thousandths (its terms are 1e4 times the result), while the
// stamp works relative to the ball: there they may differ by a few steps.
TEST(PaintKernels, SphereStampMatchesThePlainDefinitionTexelForTexel) {
    const wt::Mesh plane = wt::MeshFactory::Plane(1.0f, 1.0f);
    const wt::Mesh box = wt::MeshFactory::Box({1.0f, 0.5f, 2.0f});
    const glm::vec3 far(1010.0f, 2.0f, -705.0f);
    const wt::Mesh farPlane = Moved(plane, far);
    const wt::Mesh ball = wt::MeshFactory::Sphere(0.5f, 24, 12);  // curved: positions read, not worked out
    const struct {
        const wt::Mesh* mesh;
        int width, height, sourceSize;  // sourceSize 0: the target's size
        glm::vec3 centre;
        glm::vec3 radii;
        float strength, softness;
        int steps = 1;  // how far each channel may be from the definition
    } cases[] = {  // smaller sources divide the target's size, so nearest-texel lookups are exact
        {&plane, 64, 64, 0, {0.1f, 0.0f, -0.2f}, {0.2f, 0.2f, 0.2f}, 1.0f, 0.2f},
        {&plane, 37, 23, 0, {-0.4f, 0.0f, 0.45f}, {0.3f, 0.1f, 0.15f}, 1.0f, 0.3f},
        {&plane, 64, 64, 16, {0.0f, 0.0f, 0.0f}, {0.35f, 0.35f, 0.35f}, 0.6f, 0.2f},
        {&plane, 300, 140, 0, {0.2f, 0.0f, 0.1f}, {0.4f, 0.4f, 0.3f}, 1.0f, 1.0f},
        {&plane, 64, 64, 32, {0.3f, 0.0f, 0.3f}, {0.25f, 0.25f, 0.25f}, 0.05f, 0.0f},
        {&box, 128, 96, 0, {0.5f, 0.2f, 0.3f}, {0.5f, 0.6f, 0.7f}, 1.0f, 0.2f},
        {&box, 128, 64, 32, {-0.3f, -0.25f, -0.8f}, {0.4f, 0.4f, 0.4f}, 0.8f, 0.5f},
        {&plane, 256, 256, 0, {0.05f, 0.0f, -0.1f}, {0.3f, 0.3f, 0.3f}, 1.0f, 0.2f},  // whole tiles copied
        {&plane, 256, 256, 64, {-0.1f, 0.0f, 0.2f}, {0.35f, 0.3f, 0.3f}, 1.0f, 0.1f},
        {&plane, 64, 64, 0, {3.0f, 0.0f, 0.0f}, {0.2f, 0.2f, 0.2f}, 1.0f, 0.2f},
        {&plane, 64, 64, 0, {0.0f, 0.0f, 0.0f}, {0.2f, 0.2f, 0.2f}, 0.0f, 0.2f},
        {&ball, 256, 128, 0, {0.3f, 0.2f, 0.3f}, {0.3f, 0.25f, 0.3f}, 1.0f, 0.2f, 0},
        {&ball, 128, 128, 32, {-0.4f, -0.1f, 0.2f}, {0.4f, 0.4f, 0.4f}, 0.8f, 0.4f, 0},
        {&plane, 128, 128, 0, {0.1f, 0.0f, 0.69f}, {0.2f, 0.2f, 0.2f}, 1.0f, 0.2f},  // a cap over one edge
        {&plane, 96, 96, 0, {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, 1.0f, 0.2f},     // every row copied whole
        {&plane, 256, 200, 0, {0.05f, 0.0f, 0.0f}, {0.45f, 0.02f, 0.3f}, 1.0f, 0.3f}, // a thin disc, tilted
        {&farPlane, 512, 512, 0, far + glm::vec3(0.1f, 0.0f, 0.1f), {0.05f, 0.05f, 0.05f}, 1.0f, 0.5f, 3},
        {&farPlane, 512, 512, 0, far + glm::vec3(-0.2f, 0.01f, 0.3f), {0.1f, 0.1f, 0.1f}, 0.7f, 0.5f, 3},
    };
    std::mt19937 random(11);
    for (const auto& c : cases) {
        const wt::TexelMap map = wt::TexelMap::Build(*c.mesh, c.width, c.height);
        const wt::Texture start = Noise(c.width, c.height, random);
        const wt::Texture source = c.sourceSize ? Noise(c.sourceSize, c.sourceSize, random) : Noise(c.width, c.height, random);
        wt::PaintKernels::SphereStamp stamp;
        stamp.toShape = wt::PaintKernels::ShapeTransform::From(
            glm::scale(glm::mat4(1.0f), 1.0f / c.radii) *
            glm::rotate(glm::mat4(1.0f), 0.4f, glm::normalize(glm::vec3(1, 3, 2))) * glm::translate(glm::mat4(1.0f), -c.centre));
        stamp.source = &source;
        stamp.strength = c.strength;
        stamp.softness = c.softness;

        wt::Texture expected = start, painted = start;
        const bool reached = ReferenceSphereStamp(map, expected, stamp);
        std::vector<std::uint64_t> rowVersions(static_cast<std::size_t>(c.height), 1);
        EXPECT_EQ(wt::PaintKernels::Stamp(map, painted, stamp, rowVersions, 2), reached) << c.width << "x" << c.height;
        int farthest = 0;
        for (std::size_t i = 0; i < painted.texels.size(); ++i)
            farthest = std::max(farthest, std::abs(painted.texels[i] - expected.texels[i]));
        EXPECT_LE(farthest, c.steps) << c.width << "x" << c.height << " at " << c.centre.x << "," << c.centre.z;
        for (int row = 0; row < c.height; ++row) {
            if (std::equal(start.Row(row), start.Row(row) + c.width * 4, painted.Row(row))) continue;
            EXPECT_EQ(rowVersions[static_cast<std::size_t>(row)], 2u) << "row " << row << " changed unmarked";
        }
    }
}

}  // namespace
