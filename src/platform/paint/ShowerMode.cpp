#include "platform/paint/ShowerMode.h"

namespace wt::PaintSettings {

namespace {
ShowerMode current = ShowerMode::Horizontal;
}

ShowerMode showerMode() { return current; }
void SetShowerMode(ShowerMode mode) { current = mode; }

}  // namespace wt::PaintSettings
