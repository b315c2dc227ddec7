#pragma once

namespace wt {

// Which of its two shape scales every paint sphere uses: one setting for the
// whole process, flipped by the washer's fan button.
enum class ShowerMode { Horizontal = 0, Vertical = 1 };

namespace PaintSettings {
ShowerMode showerMode();
void SetShowerMode(ShowerMode mode);
}  // namespace PaintSettings

}  // namespace wt
