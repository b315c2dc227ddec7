/*
 * Stamps each analytics event with a time and a session and writes it to the local store before
 * returning to the caller. One process-wide state holds the collection switch, the session and the
 * open store. LogEvent checks the switch, gets the store, then the session, and records. The store
 * and the session are both made on first use; a changed data directory replaces the one, a long
 * pause the other.
 */
#include "platform/services/Analytics.h"

#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/services/AnalyticsStore.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/ServiceWorker.h"

namespace wt {
namespace {

using Clock = std::chrono::steady_clock;

struct AnalyticsState {
    bool collectionEnabled = true;
    std::chrono::seconds sessionTimeout = std::chrono::minutes(30);
    std::string session;
    Clock::time_point lastEvent;
    std::unique_ptr<AnalyticsStore> store;
    bool failureReported = false;  // one error line for a store that cannot be had, not one per event
};

AnalyticsState& State() {
    static AnalyticsState state;
    return state;
}

// The wall-clock start of the session and a random tag, e.g. "20250301T101500Z-3fa2c19b".
std::string NewSessionId() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    char tag[16];
    std::snprintf(tag, sizeof tag, "%08x", std::random_device{}());
    return std::string(stamp) + "-" + tag;
}

const std::string& CurrentSession(AnalyticsState& state) {
    const Clock::time_point now = Clock::now();
    // Measured from the last event, not from the session's start, on a clock that wall-time
    // changes do not move. With 30 minutes set, events at 0, 20 and 45 minutes share a session;
    // one at 80 comes 35 minutes after the last and starts another.
    if (state.session.empty() || now - state.lastEvent > state.sessionTimeout) state.session = NewSessionId();
    state.lastEvent = now;
    return state.session;
}

// The store in the current data directory; reopened when that directory changes.
AnalyticsStore* Store(AnalyticsState& state, std::string& error) {
    const std::filesystem::path path = AnalyticsStore::DefaultPath();
    // A failed open leaves the store null, so the next event tries again.
    if (!state.store || state.store->path() != path) state.store = AnalyticsStore::Open(path, true, error);
    return state.store.get();
}

double SecondsSinceStart() {
    const World* world = World::TryCurrent();
    return world ? world->time().unscaledTime : 0.0;
}

}  // namespace

void Analytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    const AnalyticsServiceSettings settings = LoadAnalyticsServiceSettings();
    ServiceWorker::RunOnFrameLoop(settings.checkDelay, [status = settings.dependencyStatus,
                                                        continuation = std::move(continuation)] { continuation(status); });
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) { State().collectionEnabled = enabled; }

void Analytics::SetSessionTimeoutDuration(std::chrono::seconds timeout) { State().sessionTimeout = timeout; }

void Analytics::LogEvent(std::string_view name, int value) {
    AnalyticsState& state = State();
    if (!state.collectionEnabled) return;
    std::string error;
    AnalyticsStore* store = Store(state, error);
    // The session is looked up only once a store is there, so an event without a store neither
    // starts nor extends one.
    if (store && store->Record({SecondsSinceStart(), CurrentSession(state), std::string(name), value}, error)) {
        state.failureReported = false;
        return;
    }
    // exchange returns the old flag: the first failure is logged, and later ones stay silent until
    // a success clears it.
    if (std::exchange(state.failureReported, true)) return;
    Log::Error("Analytics event '" + std::string(name) + "' was not recorded (nor will later ones be until it can): " +
               error);
}

}  // namespace wt
