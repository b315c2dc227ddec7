/*
 * Runs a routine that switches a banner on, waits and switches it off; a new Show first stops the
 * routine still waiting, which would otherwise hide the newer message too early.
 */
#include "ui/level/TimedBanner.h"

#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_COMPONENT(TimedBanner);

void TimedBanner::Reflect(wt::TypeBuilder<TimedBanner>& t) {
    t.Field("banner", &TimedBanner::banner).Field("seconds", &TimedBanner::seconds).Method("Show", &TimedBanner::Show);
}

void TimedBanner::Show() {
    if (!banner) {
        wt::Log::Warning("TimedBanner: nothing to show on " + gameObject().name());
        return;
    }
    StopRoutine(showing_);  // a second message restarts the time
    showing_ = StartRoutine(C_Show());
}

wt::Routine TimedBanner::C_Show() {
    banner->SetActive(true);
    co_await wt::WaitForSeconds{seconds};
    // The banner may have been destroyed during the wait.
    if (banner) banner->SetActive(false);
}

}  // namespace washtown
