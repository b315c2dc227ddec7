#pragma once
#include "analytics/AnalyticsEventNames.h"

namespace washtown {

// What many menu buttons share: the click sound and analytics event before
// they act, and the reward of the free-coins ads.
namespace MenuActions {
// The settings' click sound, when a sound manager is there.
void PlayClick();
void LogEvent(const AnalyticsEventName& event, int value = 0);
// Adds the player configuration's free coins to the balance.
void AddFreeCoins();
}  // namespace MenuActions

}  // namespace washtown
