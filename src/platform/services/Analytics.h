#pragma once
#include <chrono>
#include <functional>
#include <string_view>

#include "platform/services/DependencyStatus.h"

namespace wt {

// The analytics platform as the game sees it. This stand-in records events in
// the local AnalyticsStore; its dependency check answers as services.json says.
// Everything but the check's worker runs on the frame loop.
namespace Analytics {
// Checks the platform's dependencies off the frame loop; `continuation` runs on
// the frame loop (through MainThreadQueue) with the result.
void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
// On from the start; while off, logged events are dropped.
void SetAnalyticsCollectionEnabled(bool enabled);
// A pause between two events longer than this starts a new session (30 minutes until set).
void SetSessionTimeoutDuration(std::chrono::seconds timeout);
// Records one event, committed to the store before this returns. The stand-in
// keeps the integer the game put into the name in a column of its own, for QA.
void LogEvent(std::string_view name, int value);
}  // namespace Analytics

}  // namespace wt
