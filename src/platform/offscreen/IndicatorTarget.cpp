/*
 * Holds the one event for target changes, created on first use.
 */
#include "platform/offscreen/IndicatorTarget.h"

namespace wt::OffScreenIndicatorEvents {

GameEvent<const TargetStateChange&>& TargetStateChanged() {
    static GameEvent<const TargetStateChange&> event;
    return event;
}

}  // namespace wt::OffScreenIndicatorEvents
