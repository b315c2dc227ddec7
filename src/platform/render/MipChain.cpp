#include "platform/render/MipChain.h"

#include <algorithm>
#include <cstdint>

namespace wt {
namespace {

// One row of the level below from two rows above (`top` and `bottom` may be the same row).
void HalveRow(const std::uint8_t* top, const std::uint8_t* bottom, int aboveWidth, std::uint8_t* out, int width) {
    if (aboveWidth == 1) {
        for (int c = 0; c < 4; ++c) out[c] = static_cast<std::uint8_t>((top[c] + bottom[c] + 1) >> 1);
        return;
    }
    // Kept free of branches and clamps so the compiler vectorises it.
    for (int i = 0; i < width * 4; ++i) {
        const int left = (i >> 2) * 8 + (i & 3);
        out[i] = static_cast<std::uint8_t>((top[left] + top[left + 4] + bottom[left] + bottom[left + 4] + 2) >> 2);
    }
}

}  // namespace

Texture HalfSize(const Texture& above) {
    Texture below(std::max(1, above.width / 2), std::max(1, above.height / 2));
    for (int y = 0; y < below.height; ++y)
        HalveRow(above.Row(std::min(2 * y, above.height - 1)), above.Row(std::min(2 * y + 1, above.height - 1)),
                 above.width, below.Row(y), below.width);
    return below;
}

}  // namespace wt
