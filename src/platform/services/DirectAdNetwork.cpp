/*
 * Simulates an ad network that answers on worker threads after a configured delay. Load draws its
 * outcome at once and schedules Answer, which settles the ad's state, puts a loaded banner on
 * AdScreen and queues a notification. Show hands full-screen ads to AdScreen, whose callbacks
 * report the reward and the closing. The network state and each ad have separate mutexes, taken
 * one after the other and not nested. Listeners run from a per-ad queue with no lock held, and log
 * records are posted to the main thread queue.
 */
#include "platform/services/DirectAdNetwork.h"

#include <climits>
#include <random>

#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/services/AdEventLog.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/AdNetworkSettings.h"
#include "platform/services/ServiceWorker.h"

namespace wt {
namespace {

constexpr std::chrono::milliseconds kAtOnce{0};

// Shared by the ads and the worker threads; the fields are read and written only while holding
// mutex.
struct NetworkState {
    std::mutex mutex;
    bool initialized = false;
    AdNetworkSettings settings;
    std::mt19937 random;
    std::uint64_t generation = 0;  // a Reset turns every answer still on its way stale
};

NetworkState& Network() {
    static NetworkState state;
    return state;
}

// Drawn when the load is made, so a seeded run fills the same loads.
bool DrawFill(const std::string& unit, std::uint64_t& generation, std::chrono::milliseconds& delay) {
    NetworkState& network = Network();
    std::lock_guard lock(network.mutex);
    generation = network.generation;
    delay = network.settings.loadDelay;
    // The draw lies in [0, 1), so a rate of 0.3 fills on 0.25 and not on 0.42. It is made before
    // Fails is asked, so a unit set to fail still uses up one number and the later loads keep
    // their outcomes.
    const bool drawn = std::uniform_real_distribution<double>(0.0, 1.0)(network.random) < network.settings.fillRate;
    return drawn && !network.settings.Fails(unit);
}

// Why a load fails when it answers, or empty when it fills.
std::string LoadFailure(std::uint64_t generation, bool filled) {
    NetworkState& network = Network();
    std::lock_guard lock(network.mutex);
    // Tested first because Reset also clears the settings and the initialized flag; the checks
    // below would then give a misleading reason.
    if (generation != network.generation) return "The network was restarted";
    if (network.settings.offline) return "No network connection";
    // Judged when the answer is due, not when the load was made. With an initDelay of 200 ms and a
    // loadDelay of 500 ms, a load made straight after Initialize can still fill.
    if (!network.initialized) return "The network is not initialised";
    if (network.settings.initFails) return "The network failed to initialise";
    if (!filled) return "No fill";
    return {};
}

bool SkipsRewarded() {
    NetworkState& network = Network();
    std::lock_guard lock(network.mutex);
    return network.settings.skipRewarded;
}

}  // namespace

AdRequest& AdRequest::AddExtra(std::string key, std::string value) {
    // Duplicate keys are kept, and Extra returns the first one added.
    extras.emplace_back(std::move(key), std::move(value));
    return *this;
}

std::string AdRequest::Extra(const std::string& key) const {
    for (const auto& [name, value] : extras)
        if (name == key) return value;
    return {};
}

std::shared_ptr<DirectAd> DirectAd::Create(AdFormat format, std::string unit, AdPosition position) {
    return std::make_shared<DirectAd>(format, std::move(unit), position);
}

void DirectAd::SetListeners(DirectAdListeners listeners) {
    std::lock_guard lock(mutex_);
    listeners_ = std::move(listeners);
}

void DirectAd::ClearListeners() { SetListeners({}); }

void DirectAd::Load(const AdRequest& request) {
    std::uint64_t generation = 0;
    std::chrono::milliseconds delay{0};
    const bool filled = DrawFill(unit_, generation, delay);
    std::uint64_t load = 0;
    {
        std::lock_guard lock(mutex_);
        if (state_ == State::Destroyed) return;
        state_ = State::Loading;
        // Numbers this load so Answer can tell it from earlier ones. Shown is not excluded above,
        // so the same object can be loaded again after a show.
        load = ++load_;
    }
    Record("request", request.Extra("npa"));
    // The captured shared pointer keeps the ad alive until its answer, even if the caller has let
    // go of it.
    ServiceWorker::Run(delay, [self = shared_from_this(), load, generation, filled] {
        self->Answer(load, generation, filled);
    });
}

void DirectAd::Answer(std::uint64_t load, std::uint64_t generation, bool filled) {
    // Worked out before mutex_ is taken, so the ad's lock and the network's lock are not held
    // together.
    const std::string failure = LoadFailure(generation, filled);
    {
        std::lock_guard lock(mutex_);
        // After two quick loads load_ is 2, so answer 1 stops here without a notification. A
        // destroyed ad stops here too.
        if (state_ != State::Loading || load != load_) return;
        state_ = failure.empty() ? State::Loaded : State::Idle;
        // Done under the same lock as the state change, so Destroy sees either no banner or its
        // final place. A banner that reloads keeps the place it has.
        if (failure.empty() && format_ == AdFormat::Banner && placed_ == 0)
            placed_ = AdScreen::Instance().Place({0, DirectAds::kNetworkName, format_, unit_, position_});
    }
    if (!failure.empty()) {
        Record("load failed", {}, failure);
        Notify([failure](const DirectAdListeners& l) {
            if (l.failedToLoad) l.failedToLoad(AdError{failure});
        });
        return;
    }
    Record("loaded");
    Notify([](const DirectAdListeners& l) {
        if (l.loaded) l.loaded();
    });
    if (format_ == AdFormat::Banner) Record("impression");
}

void DirectAd::Show() {
    if (format_ == AdFormat::Banner) return;  // a banner is seen once it has loaded
    std::string failure;
    {
        std::lock_guard lock(mutex_);
        // The state changes before Present is called, so of two simultaneous calls only one can
        // present the ad.
        if (state_ != State::Loaded) failure = state_ == State::Shown ? "The ad has already been shown" : "The ad is not ready";
        else state_ = State::Shown;
    }
    if (failure.empty()) {
        // AdScreen gets weak references, so a presented ad doesn't stay alive merely because of
        // its callbacks. If it is gone by then, they do nothing.
        std::weak_ptr<DirectAd> weak = weak_from_this();
        // Called with mutex_ released, because the callbacks go through Notify, which locks it.
        const bool presented = AdScreen::Instance().Present(FullScreenAd{
            DirectAds::kNetworkName, format_, unit_, SkipsRewarded(),
            [weak] {
                if (auto self = weak.lock()) {
                    self->Record("reward");
                    self->Notify([](const DirectAdListeners& l) {
                        if (l.earnedReward) l.earnedReward();
                    });
                }
            },
            [weak] {
                if (auto self = weak.lock()) {
                    self->Record("closed");
                    self->Notify([](const DirectAdListeners& l) {
                        if (l.closed) l.closed();
                    });
                }
            }});
        if (!presented) failure = "Another ad is on screen";
    }
    if (!failure.empty()) {
        Record("show failed", {}, failure);
        Notify([failure](const DirectAdListeners& l) {
            if (l.failedToShow) l.failedToShow(AdError{failure});
        });
        return;
    }
    Record("shown");
    Record("impression");
    const bool paid = format_ == AdFormat::AppOpen;
    Notify([paid](const DirectAdListeners& l) {
        if (l.opening) l.opening();
        if (l.impression) l.impression();
        // The value is in micros: 1500 stands for 0.0015 USD.
        if (paid && l.paid) l.paid(AdValue{"USD", 1500});
    });
}

void DirectAd::Destroy() {
    std::uint64_t placed = 0;
    {
        std::lock_guard lock(mutex_);
        if (state_ == State::Destroyed) return;
        state_ = State::Destroyed;
        listeners_ = {};
        pending_.clear();
        // The place is taken out under the lock and removed from the screen after it is released.
        // Zero means there was no banner, and then nothing is recorded as hidden.
        placed = std::exchange(placed_, 0);
    }
    if (placed != 0) {
        AdScreen::Instance().Remove(placed);
        Record("hidden");
    }
}

void DirectAd::Notify(std::function<void(const DirectAdListeners&)> notification) {
    std::lock_guard lock(mutex_);
    if (state_ == State::Destroyed) return;
    pending_.push_back(std::move(notification));
    // A running drain will reach the new entry. Starting a second one could run two notifications
    // at once and break their order.
    if (draining_) return;
    draining_ = true;
    ServiceWorker::Run(kAtOnce, [self = shared_from_this()] { self->DrainNotifications(); });
}

void DirectAd::DrainNotifications() {
    for (;;) {
        std::function<void(const DirectAdListeners&)> next;
        DirectAdListeners listeners;
        {
            std::lock_guard lock(mutex_);
            if (pending_.empty()) {
                // Cleared under the same lock as the empty test; otherwise Notify could add an
                // entry in between and leave it with nobody to run it.
                draining_ = false;
                return;
            }
            next = std::move(pending_.front());
            pending_.pop_front();
            // Copied so the call below runs without the lock. A listener may then call
            // SetListeners, Load or Destroy on this ad without deadlocking.
            listeners = listeners_;
        }
        next(listeners);
    }
}

void DirectAd::Record(std::string event, std::string npa, std::string detail) const {
    MainThreadQueue::Instance().Post([record = AdEventRecord{0.0, DirectAds::kNetworkName, std::string(AdFormatName(format_)),
                                                              unit_, std::move(event), std::move(npa), std::move(detail)}] {
        AdEventLog::Write(record);
    });
}

void DirectAds::Initialize(std::function<void()> onComplete) {
    if (World* world = World::TryCurrent()) AdOverlay::Ensure(*world);
    NetworkState& network = Network();
    std::uint64_t generation = 0;
    std::chrono::milliseconds delay{0};
    {
        std::lock_guard lock(network.mutex);
        network.settings = LoadAdNetworkSettings("directAds");
        network.random.seed(static_cast<std::uint32_t>(Random::Range(0, INT_MAX)));
        generation = network.generation;
        delay = network.settings.initDelay;
    }
    ServiceWorker::Run(delay, [generation, onComplete = std::move(onComplete)] {
        NetworkState& state = Network();
        bool fails = false;
        {
            std::lock_guard lock(state.mutex);
            // A Reset during the delay cancels this start, and onComplete is not called.
            if (generation != state.generation) return;
            state.initialized = true;
            fails = state.settings.initFails;
        }
        MainThreadQueue::Instance().Post([fails] {
            AdEventLog::Write({0.0, kNetworkName, "", "", fails ? "initialise failed" : "initialised", "", ""});
        });
        // Runs even when initFails is set; the failure shows up later, as the reason each load
        // gives.
        if (onComplete) onComplete();
    });
}

void DirectAds::RunOnFrameLoop(std::function<void()> action) { MainThreadQueue::Instance().Post(std::move(action)); }

void DirectAds::LoadAppOpen(const std::string& unit, ScreenOrientation orientation, const AdRequest& request,
                            std::function<void(std::shared_ptr<DirectAd>, const AdError*)> completion) {
    (void)orientation;  // the sandbox draws every ad for the landscape screen
    std::shared_ptr<DirectAd> ad = DirectAd::Create(AdFormat::AppOpen, unit);
    // The ad owns its listeners, so a strong pointer in one of them would form a cycle and the ad
    // would never be freed.
    std::weak_ptr<DirectAd> weak = ad;
    DirectAdListeners listeners;
    listeners.loaded = [weak, completion] {
        if (auto loaded = weak.lock()) {
            // The running listener is a copy made by DrainNotifications, so clearing the originals
            // here doesn't destroy it in mid-call.
            loaded->ClearListeners();
            completion(loaded, nullptr);
        }
    };
    // The error pointer is valid only during the completion call; copy the message to keep it.
    listeners.failedToLoad = [completion](const AdError& error) { completion(nullptr, &error); };
    ad->SetListeners(std::move(listeners));
    ad->Load(request);
}

void DirectAds::Reset() {
    NetworkState& network = Network();
    std::lock_guard lock(network.mutex);
    network.initialized = false;
    network.settings = {};
    // Loads under way now answer with a failure, and a pending Initialize is dropped.
    ++network.generation;
}

}  // namespace wt
