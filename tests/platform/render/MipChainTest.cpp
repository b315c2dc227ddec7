/*
 * Checks the halving of a texture to its next smaller level, first the size and then the averaged
 * texels. Ramp builds sources whose channels encode the texel's position, so expected averages can
 * be worked out by hand, and Texel reads one texel back as plain ints for comparison. The last
 * test uses picked bytes instead, to pin down the rounding of each channel.
 */
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/MipChain.h"

namespace {

// A texture whose texel (x, y) has channels {x, y, x + y, 255 - x}: any mix-up of rows, columns or channels shows.
wt::Texture Ramp(int width, int height) {
    wt::Texture texture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* texel = texture.Row(y) + x * 4;
            // The cast wraps above 255, so x = 256 in the 512 wide case stores 0. That case
            // compares sizes only, so the wrap does not matter there.
            texel[0] = static_cast<std::uint8_t>(x);
            texel[1] = static_cast<std::uint8_t>(y);
            texel[2] = static_cast<std::uint8_t>(x + y);
            texel[3] = static_cast<std::uint8_t>(255 - x);
        }
    return texture;
}

std::vector<int> Texel(const wt::Texture& texture, int x, int y) {
    const std::uint8_t* texel = texture.Row(y) + x * 4;
    return {texel[0], texel[1], texel[2], texel[3]};
}

TEST(MipChain, EachLevelHalvesRoundingDownAndNeverBelowOneTexel) {
    struct Case {
        int width, height, expectedWidth, expectedHeight;
    };
    // An odd side drops its remainder, 5x3 giving 2x1, and a side already at one stays there while
    // the other goes on halving, 1x4 giving 1x2.
    const Case cases[] = {{512, 256, 256, 128}, {5, 3, 2, 1}, {1, 4, 1, 2}, {4, 1, 2, 1}, {1, 1, 1, 1}, {270, 480, 135, 240}};
    for (const Case& c : cases) {
        const wt::Texture below = wt::HalfSize(Ramp(c.width, c.height));
        EXPECT_EQ(below.width, c.expectedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(below.height, c.expectedHeight) << c.width << "x" << c.height;
        EXPECT_EQ(below.texels.size(), static_cast<std::size_t>(below.width * below.height * 4));
    }
}

TEST(MipChain, TexelsAreTheRoundedMeanOfTheTexelsTheyCover) {
    struct Case {
        const char* what;
        int width, height, x, y;
        std::vector<int> expected;
    };
    // In the 7x6 case, texel (2, 2) covers x 4,5 and y 4,5. The means are 4.5, 4.5, 9 and 250.5,
    // and halves round up, giving 5, 5, 9, 251.
    const Case cases[] = {
        // Ramp's 2x2 block at (2, 0): x 2,3; y 0,1; x+y 2,3,3,4; 255-x 253,252.
        {"a block in the first row", 6, 4, 1, 0, {3, 1, 3, 253}},
        {"a block further in, in an odd-width picture", 7, 6, 2, 2, {5, 5, 9, 251}},
        {"the last column of an odd width is left out", 3, 2, 0, 0, {1, 1, 1, 255}},
        {"one texel wide: the two below each other", 1, 4, 0, 1, {0, 3, 3, 255}},
        {"one texel high: the two beside each other", 4, 1, 1, 0, {3, 0, 3, 253}},
        {"a single texel stays itself", 1, 1, 0, 0, {0, 0, 0, 255}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Texel(wt::HalfSize(Ramp(c.width, c.height)), c.x, c.y), c.expected) << c.what;
}

TEST(MipChain, HalvesRoundToNearestAndAFlatColourKeepsItsValue) {
    wt::Texture texture(2, 2);
    // Per channel the four texels sum to 7 (1.75 rounds up), 1 (0.25 down), 2 (0.5 up) and 4 * 200.
    const std::uint8_t texels[] = {1, 0, 0, 200, 2, 0, 1, 200, 2, 0, 1, 200, 2, 1, 0, 200};
    texture.texels.assign(std::begin(texels), std::end(texels));
    EXPECT_EQ(Texel(wt::HalfSize(texture), 0, 0), (std::vector<int>{2, 0, 1, 200}));
}

}  // namespace
