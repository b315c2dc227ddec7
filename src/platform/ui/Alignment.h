#pragma once
#include <array>
#include <string_view>
#include <utility>

namespace wt {

// A place in a 3x3 grid: how texts sit in their rectangle and layout groups
// place their children.
enum class Alignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

constexpr auto EnumEntries(Alignment) {
    using namespace std::string_view_literals;
    using A = Alignment;
    return std::array{std::pair{"UpperLeft"sv, A::UpperLeft},       std::pair{"UpperCenter"sv, A::UpperCenter},
                      std::pair{"UpperRight"sv, A::UpperRight},     std::pair{"MiddleLeft"sv, A::MiddleLeft},
                      std::pair{"MiddleCenter"sv, A::MiddleCenter}, std::pair{"MiddleRight"sv, A::MiddleRight},
                      std::pair{"LowerLeft"sv, A::LowerLeft},       std::pair{"LowerCenter"sv, A::LowerCenter},
                      std::pair{"LowerRight"sv, A::LowerRight}};
}

// 0, 0.5 or 1 across (x) and down (y).
constexpr float AlignmentFractionX(Alignment a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
constexpr float AlignmentFractionY(Alignment a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace wt
