#include "platform/engine/LargeBufferAllocator.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace wt {
namespace {

// Sizes on both sides of the huge-page threshold: large blocks start on a
// 2 MiB boundary, every block can be filled to its last byte, and a block goes
// back the way it came (the sanitizer build catches a block from operator new
// freed with free, or the other way round).
TEST(LargeBufferAllocator, BlocksOnEitherSideOfTwoMiBAreAlignedAsPromisedAndFreedTheirOwnWay) {
    constexpr std::size_t kTwoMiB = std::size_t{2} << 20;
    for (const std::size_t bytes : {std::size_t{1}, kTwoMiB - 1, kTwoMiB, kTwoMiB + 4097, 16 * kTwoMiB}) {
        std::vector<std::uint8_t, LargeBufferAllocator<std::uint8_t>> block(bytes, 7);
        const auto address = reinterpret_cast<std::uintptr_t>(block.data());
        EXPECT_TRUE(bytes < kTwoMiB || address % kTwoMiB == 0) << bytes << " bytes at " << address;
        auto copy = block;  // copies allocate and free the same way
        EXPECT_EQ(copy, block) << bytes;
    }
}

}  // namespace
}  // namespace wt
