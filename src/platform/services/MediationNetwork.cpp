/*
 * Simulates a mediation network that keeps one state record per ad unit and reports through events
 * shared by a format. Load draws the outcome and schedules Answer, which marks the unit ready,
 * places it if the game wants it visible, and raises loaded or loadFailed. Full-screen ads use up
 * their readiness when shown, while banners and medium rectangles combine readiness with a
 * separate visible flag. There are no locks: the state relies on being used from the frame loop
 * alone, and delayed work returns there through Later.
 */
#include "platform/services/MediationNetwork.h"

#include <climits>
#include <map>
#include <random>

#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/services/AdEventLog.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/AdNetworkSettings.h"
#include "platform/services/ServiceWorker.h"

namespace wt {
namespace {

// Ready and visible are independent, and a placed format goes on screen only when both hold. That
// lets the game call show before or after the load completes.
struct UnitState {
    AdFormat format = AdFormat::Interstitial;
    AdPosition position = AdPosition::Top;
    bool ready = false;
    bool visible = false;       // placed formats: shown by the game
    std::uint64_t load = 0;     // the latest load; an older answer is dropped
    std::uint64_t placed = 0;   // its place on the screen, 0 when none
};

struct NetworkState {
    bool initialized = false;
    AdNetworkSettings settings;
    std::mt19937 random;
    std::uint64_t generation = 0;
    std::string sdkKey;
    std::vector<std::string> testDevices;
    bool consent = true;
    std::map<std::string, UnitState> units;
};

NetworkState& Network() {
    static NetworkState state;
    return state;
}

// The events are function-local statics, so references to them stay valid in delayed work and
// across Reset.
MediationFormatEvents& EventsOf(AdFormat format) {
    switch (format) {
    case AdFormat::Rewarded: return Mediation::Rewarded();
    case AdFormat::MediumRectangle: return Mediation::MRec();
    case AdFormat::Banner: return Mediation::Banner();
    // A format without events of its own, such as AppOpen, ends up with the interstitial ones.
    default: return Mediation::Interstitial();
    }
}

void Record(AdFormat format, const std::string& unit, std::string event, std::string detail = {}) {
    AdEventLog::Write({0.0, Mediation::kNetworkName, std::string(AdFormatName(format)), unit, std::move(event), "",
                       std::move(detail)});
}

// Runs `work` on the frame loop once `delay` of real time has passed, unless the network restarted meanwhile.
void Later(std::chrono::milliseconds delay, std::function<void()> work) {
    // Taken when the work is scheduled and compared when it is due. Work scheduled in generation 0
    // is dropped if Reset has since moved the network to 1.
    const std::uint64_t generation = Network().generation;
    ServiceWorker::RunOnFrameLoop(delay, [generation, work = std::move(work)] {
        if (generation == Network().generation) work();
    });
}

std::string LoadFailure(bool filled) {
    // Checked when the answer is due, so a load made before initialisation finishes can still
    // succeed if its delay outlasts the start.
    const NetworkState& network = Network();
    if (network.settings.offline) return "No network connection";
    if (!network.initialized) return "The network is not initialised";
    if (network.settings.initFails) return "The network failed to initialise";
    if (!filled) return "No fill";
    return {};
}

void PlaceIfShown(const std::string& unit, UnitState& state) {
    // The test on placed prevents a second copy, and a second impression, when show is called
    // twice or a visible unit reloads.
    if (!state.visible || !state.ready || state.placed != 0) return;
    state.placed = AdScreen::Instance().Place({0, Mediation::kNetworkName, state.format, unit, state.position});
    Record(state.format, unit, "impression");
}

void Answer(const std::string& unit, std::uint64_t load, bool filled) {
    UnitState& state = Network().units[unit];
    // A newer Load has raised the number, so this answer is dropped without an event. If Load ran
    // twice, answer 1 finds 2 here and only answer 2 counts.
    if (state.load != load) return;
    const std::string failure = LoadFailure(filled);
    state.ready = failure.empty();
    if (!failure.empty()) {
        Record(state.format, unit, "load failed", failure);
        EventsOf(state.format).loadFailed.Invoke({unit, failure});
        return;
    }
    Record(state.format, unit, "loaded");
    // Placed before the event is raised, so a loaded listener that hides the unit finds the
    // placement and can remove it.
    PlaceIfShown(unit, state);
    EventsOf(state.format).loaded.Invoke({unit, Mediation::kNetworkName});
}

void Load(AdFormat format, const std::string& unit) {
    NetworkState& network = Network();
    UnitState& state = network.units[unit];
    state.format = format;
    // The unit stops being ready at once, though a banner already on screen stays there during the
    // reload.
    state.ready = false;
    const std::uint64_t load = ++state.load;
    // The draw comes first in the condition, so it is made even for a unit set to fail. The random
    // sequence then depends on the number of loads, not on which units fail.
    const bool filled = std::uniform_real_distribution<double>(0.0, 1.0)(network.random) < network.settings.fillRate &&
                        !network.settings.Fails(unit);
    Record(format, unit, "request");
    Later(network.settings.loadDelay, [unit, load, filled] { Answer(unit, load, filled); });
}

bool IsReady(AdFormat format, const std::string& unit) {
    const auto& units = Network().units;
    // Uses find rather than the index operator, so asking about an unknown unit doesn't create a
    // record for it. The format must match too: a unit loaded as rewarded is not ready as an
    // interstitial.
    const auto found = units.find(unit);
    return found != units.end() && found->second.format == format && found->second.ready;
}

void ShowFullScreen(AdFormat format, const std::string& unit) {
    MediationFormatEvents& events = EventsOf(format);
    std::string failure = IsReady(format, unit) ? "" : "The ad is not ready";
    if (failure.empty()) {
        // A loaded ad is good for one show; the unit needs another Load before it is ready again.
        Network().units[unit].ready = false;
        const bool presented = AdScreen::Instance().Present(FullScreenAd{
            Mediation::kNetworkName, format, unit, Network().settings.skipRewarded,
            [unit] {
                Record(AdFormat::Rewarded, unit, "reward", "1 coin");
                Mediation::Rewarded().receivedReward.Invoke({{unit, Mediation::kNetworkName}, {"coin", 1}});
            },
            [format, unit] {
                Record(format, unit, "closed");
                EventsOf(format).hidden.Invoke({unit, Mediation::kNetworkName});
            }});
        if (!presented) failure = "Another ad is on screen";
    }
    if (!failure.empty()) {
        Record(format, unit, "show failed", failure);
        // The zero delay still goes through Later, so the caller gets control back before
        // displayFailed is raised.
        Later(std::chrono::milliseconds(0), [&events, unit, failure] { events.displayFailed.Invoke({unit, failure}); });
        return;
    }
    Record(format, unit, "shown");
    Record(format, unit, "impression");
    // Displayed comes before revenuePaid, and both are dropped if the network is reset first.
    Later(std::chrono::milliseconds(0), [&events, unit] {
        events.displayed.Invoke({unit, Mediation::kNetworkName});
        events.revenuePaid.Invoke({unit, Mediation::kNetworkName});
    });
}

void Create(AdFormat format, const std::string& unit, AdPosition position) {
    UnitState& state = Network().units[unit];
    // Takes the old placement down, since it may be at another position. The visible flag is kept:
    // a banner showing at the top and created again at the bottom disappears, then returns at the
    // bottom once the new load fills.
    if (state.placed != 0) AdScreen::Instance().Remove(std::exchange(state.placed, 0));
    state.position = position;
    Load(format, unit);
}

void SetVisible(AdFormat format, const std::string& unit, bool visible) {
    UnitState& state = Network().units[unit];
    state.format = format;
    state.visible = visible;
    // If the unit isn't ready, only the flag is stored, and Answer places the unit later.
    if (visible) return PlaceIfShown(unit, state);
    if (state.placed == 0) return;
    // Hiding leaves ready set, so the next show places the ad again without a new load and records
    // another impression.
    AdScreen::Instance().Remove(std::exchange(state.placed, 0));
    Record(format, unit, "hidden");
}

}  // namespace

GameEvent<const MediationSdkConfiguration&>& Mediation::Initialized() {
    static GameEvent<const MediationSdkConfiguration&> event;
    return event;
}

MediationFormatEvents& Mediation::Interstitial() {
    static MediationFormatEvents events;
    return events;
}

MediationFormatEvents& Mediation::Rewarded() {
    static MediationFormatEvents events;
    return events;
}

MediationFormatEvents& Mediation::MRec() {
    static MediationFormatEvents events;
    return events;
}

MediationFormatEvents& Mediation::Banner() {
    static MediationFormatEvents events;
    return events;
}

void Mediation::SetSdkKey(const std::string& key) { Network().sdkKey = key; }
void Mediation::SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& identifiers) {
    Network().testDevices = identifiers;
}
void Mediation::SetHasUserConsent(bool consent) { Network().consent = consent; }
const std::string& Mediation::SdkKey() { return Network().sdkKey; }
const std::vector<std::string>& Mediation::TestDeviceAdvertisingIdentifiers() { return Network().testDevices; }
bool Mediation::HasUserConsent() { return Network().consent; }

void Mediation::Initialize() {
    // The overlay needs a world to live in; without a current one the network still starts.
    if (World* world = World::TryCurrent()) AdOverlay::Ensure(*world);
    NetworkState& network = Network();
    // Read before Later is called, because the start delay comes from these settings.
    network.settings = LoadAdNetworkSettings("mediation");
    network.random.seed(static_cast<std::uint32_t>(Random::Range(0, INT_MAX)));
    Later(network.settings.initDelay, [] {
        NetworkState& state = Network();
        state.initialized = true;
        const bool ok = !state.settings.initFails;
        AdEventLog::Write({0.0, kNetworkName, "", "", ok ? "initialised" : "initialise failed", "", ""});
        // Raised for a failed start as well, so listeners must look at the flag in the
        // configuration.
        Initialized().Invoke(MediationSdkConfiguration{ok});
    });
}

void Mediation::LoadInterstitial(const std::string& unit) { Load(AdFormat::Interstitial, unit); }
bool Mediation::IsInterstitialReady(const std::string& unit) { return IsReady(AdFormat::Interstitial, unit); }
void Mediation::ShowInterstitial(const std::string& unit) { ShowFullScreen(AdFormat::Interstitial, unit); }

void Mediation::LoadRewardedAd(const std::string& unit) { Load(AdFormat::Rewarded, unit); }
bool Mediation::IsRewardedAdReady(const std::string& unit) { return IsReady(AdFormat::Rewarded, unit); }
void Mediation::ShowRewardedAd(const std::string& unit) { ShowFullScreen(AdFormat::Rewarded, unit); }

void Mediation::CreateMRec(const std::string& unit, AdPosition position) {
    Create(AdFormat::MediumRectangle, unit, position);
}
void Mediation::ShowMRec(const std::string& unit) { SetVisible(AdFormat::MediumRectangle, unit, true); }
void Mediation::HideMRec(const std::string& unit) { SetVisible(AdFormat::MediumRectangle, unit, false); }

void Mediation::CreateBanner(const std::string& unit, AdPosition position) { Create(AdFormat::Banner, unit, position); }
void Mediation::SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) {
    // The sandbox banner is drawn the same whatever the parameters say.
}
void Mediation::ShowBanner(const std::string& unit) { SetVisible(AdFormat::Banner, unit, true); }
void Mediation::HideBanner(const std::string& unit) { SetVisible(AdFormat::Banner, unit, false); }

void Mediation::Reset() {
    NetworkState& network = Network();
    // Placements are removed while their numbers are still known, as the assignment below discards
    // every unit record.
    for (auto& [unit, state] : network.units)
        if (state.placed != 0) AdScreen::Instance().Remove(state.placed);
    // The count carries on across the wipe. Starting again at 0 would let work left over from
    // generation 0 match and run against the new state. The SDK key, test devices and consent do
    // return to their defaults.
    const std::uint64_t generation = network.generation + 1;
    network = NetworkState{};
    network.generation = generation;
}

}  // namespace wt
