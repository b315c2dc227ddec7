#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/TypeInfo.h"

namespace wt {

// Clips everything below its object to the object's rectangle (on screen,
// axis-aligned) and keeps pointer hits outside it from reaching them.
class RectMask final : public Component {
public:
    static void Reflect(TypeBuilder<RectMask>&) {}
};

}  // namespace wt
