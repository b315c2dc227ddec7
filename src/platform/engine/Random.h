#pragma once
#include <cstdint>

namespace wt {

namespace Random {
// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
int Range(int minInclusive, int maxExclusive);
// A float in [minInclusive, maxInclusive].
float Range(float minInclusive, float maxInclusive);
void InitState(std::uint32_t seed);
}  // namespace Random

}  // namespace wt
