/*
 * Holds the shower mode in the WorldState entry for Current, which starts Horizontal until
 * SetShowerMode stores another.
 */
#include "platform/paint/ShowerMode.h"

#include "platform/engine/Instances.h"

namespace wt::PaintSettings {

namespace {
struct Current {
    ShowerMode mode = ShowerMode::Horizontal;
};
}  // namespace

ShowerMode showerMode() { return WorldState<Current>().mode; }
void SetShowerMode(ShowerMode mode) { WorldState<Current>().mode = mode; }

}  // namespace wt::PaintSettings
