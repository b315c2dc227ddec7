/*
 * Sends game events to the analytics service and writes push-messaging callbacks to the log.
 * InstantiateFirebase asks about the platform's dependencies; if they are available, the answer
 * runs InitializeFirebase, which sets up collection and then calls LogsIds. LogsIds schedules one
 * delayed task per ad unit, and each task goes back through LogFirebaseEvent. The ad-unit reader
 * belongs to the world and not to the instance, and is consulted only when a task runs, so it may
 * be set after the tasks are scheduled.
 */
#include "analytics/FirebaseManager.h"

#include <chrono>

#include "missions/TaskHandler.h"
#include "platform/engine/EnumCodec.h"
#include "platform/services/Analytics.h"

namespace washtown {

WT_REGISTER_COMPONENT(FirebaseManager);

void FirebaseManager::Reflect(wt::TypeBuilder<FirebaseManager>& t) {
    t.Method("InstantiateFirebase", &FirebaseManager::InstantiateFirebase).Method("LogsIds", &FirebaseManager::LogsIds);
}

void FirebaseManager::Awake() {
    GenericSingletonClass<FirebaseManager>::Awake();
    if (destroyed()) return;  // a later copy: the first instance stays
    isDebugBuild = wt::Application::isDevelopmentBuild();
}

void FirebaseManager::Start() {
    tokenListener_ = wt::Messaging::TokenReceived().AddListener(
        [this](const wt::TokenReceivedEventArgs& token) { OnTokenReceived(token); });
    messageListener_ = wt::Messaging::MessageReceived().AddListener(
        [this](const wt::MessageReceivedEventArgs& message) { OnMessageReceived(message); });
}

void FirebaseManager::InstantiateFirebase() {
    // The answer may come after this component is gone; the handle reads absent then.
    wt::Ref<FirebaseManager> self(this);
    // Until the answer arrives dependencyStatus keeps its starting UnavailableOther; an answer
    // other than Available is stored and logged, and no diagnostics are scheduled from here.
    wt::Analytics::CheckAndFixDependenciesAsync([self](wt::DependencyStatus status) {
        if (!self) return;
        self->dependencyStatus = status;
        if (status == wt::DependencyStatus::Available) {
            self->InitializeFirebase();
            return;
        }
        wt::Log::Error("Could not resolve all Firebase dependencies: " + std::string(wt::EnumName(status)));
    });
}

void FirebaseManager::InitializeFirebase() {
    wt::Analytics::SetAnalyticsCollectionEnabled(true);
    wt::Analytics::SetSessionTimeoutDuration(std::chrono::hours(0) + std::chrono::minutes(30) + std::chrono::seconds(0));
    firebaseInitialized = true;
    LogsIds();
}

// The number goes out twice, as the event's value and as the end of its name: "MainMenu_",
// "Play_Click_" and 0 record MainMenu_Play_Click_0.
void FirebaseManager::LogFirebaseEvent(std::string_view scene, std::string_view eventLog, int value) {
    if (isDebugBuild) wt::Log::Warning(std::string(eventLog) + std::string(scene));
    wt::Analytics::LogEvent(StringConcat(scene, eventLog, value), value);
}

void FirebaseManager::LogsIds() {
    // The task copies its table row, whose string views point at literals, and looks up Instance()
    // when it runs, so it holds no pointer to this object.
    for (const AdUnitDiagnostic& diagnostic : kAdUnitDiagnostics)
        TaskHandler::AddTask(diagnostic.delay, false, [diagnostic] {
            // Read when the task runs: the facade may have changed its identifiers since.
            const std::string eventLog = StringConcat(diagnostic.network, diagnostic.format, ReadAdUnitId(diagnostic.unit));
            Instance()->LogFirebaseEvent("", eventLog, 0);
        });
}

std::string FirebaseManager::StringConcat(std::string_view a, std::string_view b, int c) {
    return std::string(a) + std::string(b) + std::to_string(c);
}

std::string FirebaseManager::StringConcat(std::string_view a, std::string_view b, std::string_view c) {
    constexpr std::size_t kKept = 7;
    // The size test keeps the unsigned subtraction from wrapping: ten characters give substr(3),
    // the last seven, while five are kept whole.
    const std::string_view tail = c.size() > kKept ? c.substr(c.size() - kKept) : c;
    return std::string(a) + std::string(b) + std::string(tail);
}

namespace {
struct AdUnitIdSource {
    FirebaseManager::AdUnitIdReader read;
};
}  // namespace

FirebaseManager::AdUnitIdReader& FirebaseManager::adUnitIdReader() { return wt::WorldState<AdUnitIdSource>().read; }

// Calling an empty std::function would throw, so with no reader set the identifier is empty and
// the first diagnostic is recorded as admob_banner_0.
std::string FirebaseManager::ReadAdUnitId(AdUnit unit) {
    const AdUnitIdReader& reader = adUnitIdReader();
    return reader ? reader(unit) : std::string();
}

void FirebaseManager::OnTokenReceived(const wt::TokenReceivedEventArgs& token) {
    wt::Log::Info("Received Registration Token: " + token.token);
}

void FirebaseManager::OnMessageReceived(const wt::MessageReceivedEventArgs& message) {
    wt::Log::Info("Received a new message from: " + message.message.from);
}

}  // namespace washtown
