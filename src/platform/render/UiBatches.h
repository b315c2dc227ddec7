#pragma once
#include <cstddef>
#include <vector>

#include "platform/render/UiDrawList.h"

namespace wt {

// A run of neighbouring quads with the same texture and clip: one draw call.
struct UiBatch {
    std::size_t first = 0;
    std::size_t count = 0;
};

// Splits the draw list into batches, keeping the drawing order.
std::vector<UiBatch> BatchQuads(const UiDrawList& list);

}  // namespace wt
