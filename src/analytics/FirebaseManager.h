#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "analytics/AdUnitDiagnostics.h"
#include "analytics/AnalyticsEventNames.h"
#include "missions/GenericSingletonClass.h"
#include "platform/engine/Engine.h"
#include "platform/services/DependencyStatus.h"
#include "platform/services/Messaging.h"

namespace washtown {

// The game's one gateway to analytics and push messaging: every screen records
// its events through LogFirebaseEvent; start-up checks the platform and then
// schedules one diagnostic event per ad unit.
class FirebaseManager : public GenericSingletonClass<FirebaseManager> {
public:
    // Reads an ad-unit identifier from the ad facade; until one is set, identifiers read empty.
    using AdUnitIdReader = std::function<std::string(AdUnit)>;

    static void Reflect(wt::TypeBuilder<FirebaseManager>& t);

    void InstantiateFirebase();
    void InitializeFirebase();
    void LogFirebaseEvent(std::string_view scene, std::string_view eventLog, int value = 0);
    void LogFirebaseEvent(const AnalyticsEventName& event, int value = 0) {
        LogFirebaseEvent(event.scene, event.eventLog, value);
    }
    void LogsIds();

    static std::string StringConcat(std::string_view a, std::string_view b, int c);
    // c contributes its last seven characters, or all of it when shorter.
    static std::string StringConcat(std::string_view a, std::string_view b, std::string_view c);

    void OnTokenReceived(const wt::TokenReceivedEventArgs& token);
    void OnMessageReceived(const wt::MessageReceivedEventArgs& message);

    bool isDebugBuild = false;
    wt::DependencyStatus dependencyStatus = wt::DependencyStatus::UnavailableOther;

    // The current world's reader, set by the ad facade.
    static AdUnitIdReader& adUnitIdReader();

protected:
    void Awake() override;
    void Start() override;

    bool firebaseInitialized = false;

private:
    static std::string ReadAdUnitId(AdUnit unit);

    wt::ScopedConnection tokenListener_;
    wt::ScopedConnection messageListener_;
};

}  // namespace washtown
