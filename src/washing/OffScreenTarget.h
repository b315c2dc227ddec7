#pragma once
#include "platform/engine/Engine.h"

namespace washtown {

// An object that gets a marker at the screen edge while it is enabled. So far
// it carries the enabled switch the missions and surfaces use.
class OffScreenTarget : public wt::Component {};

}  // namespace washtown
