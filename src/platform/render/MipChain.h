#pragma once
#include "platform/assets/Texture.h"

namespace wt {

// The next mip level below `above`: half its size each way (rounded down,
// never below one texel), each texel the rounded mean of the 2x2 texels it
// covers (the last row or column repeated where `above` is one texel thin).
Texture HalfSize(const Texture& above);

}  // namespace wt
