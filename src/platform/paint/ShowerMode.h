#pragma once
#include <array>
#include <string_view>
#include <utility>

namespace wt {

// Which of its two shape scales every paint sphere uses: one setting for the
// whole world, flipped by the washer's fan button.
enum class ShowerMode { Horizontal = 0, Vertical = 1 };

constexpr auto EnumEntries(ShowerMode) {
    using namespace std::string_view_literals;
    return std::array{std::pair{"Horizontal"sv, ShowerMode::Horizontal}, std::pair{"Vertical"sv, ShowerMode::Vertical}};
}

namespace PaintSettings {
ShowerMode showerMode();
void SetShowerMode(ShowerMode mode);
}  // namespace PaintSettings

}  // namespace wt
