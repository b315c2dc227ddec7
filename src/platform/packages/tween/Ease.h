/*
 * Names the easing curves, pairs each with its spelling as text and declares the function that
 * evaluates them.
 */
#pragma once
#include <array>
#include <string_view>
#include <utility>

namespace wt {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InOutSine, OutBack, OutBounce };

// The argument's value is unused; its type selects the overload for this enum. A new curve needs
// an entry here and a case in Evaluate, which otherwise treats it as linear.
constexpr auto EnumEntries(Ease) {
    using namespace std::string_view_literals;
    return std::array{std::pair{"Linear"sv, Ease::Linear},       std::pair{"InQuad"sv, Ease::InQuad},
                      std::pair{"OutQuad"sv, Ease::OutQuad},     std::pair{"InOutQuad"sv, Ease::InOutQuad},
                      std::pair{"InCubic"sv, Ease::InCubic},     std::pair{"OutCubic"sv, Ease::OutCubic},
                      std::pair{"InOutCubic"sv, Ease::InOutCubic}, std::pair{"InOutSine"sv, Ease::InOutSine},
                      std::pair{"OutBack"sv, Ease::OutBack},     std::pair{"OutBounce"sv, Ease::OutBounce}};
}

// Maps linear progress 0..1 to eased progress; 0 and 1 map to themselves
// (OutBack overshoots in between).
float Evaluate(Ease ease, float t);

}  // namespace wt
