#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/AdScreen.h"

namespace wt {

// An ad request with its extras ("npa"); every load takes a fresh one.
struct AdRequest {
    std::vector<std::pair<std::string, std::string>> extras;
    AdRequest& AddExtra(std::string key, std::string value);
    std::string Extra(const std::string& key) const;  // empty when absent
};

struct AdError {
    std::string message;
};

struct AdValue {
    std::string currencyCode;
    std::int64_t value = 0;  // micros of the currency
};

enum class ScreenOrientation { LandscapeLeft, LandscapeRight, Portrait };

// The notifications of one ad object; any may be empty. They arrive on a
// network thread, never inside the call that caused them.
struct DirectAdListeners {
    std::function<void()> loaded;
    std::function<void(const AdError&)> failedToLoad;
    std::function<void()> opening;  // a banner's opening, a full-screen ad presented
    std::function<void(const AdError&)> failedToShow;
    std::function<void()> impression;
    std::function<void(const AdValue&)> paid;
    std::function<void()> earnedReward;
    std::function<void()> closed;  // a banner's closed, a full-screen ad dismissed
};

// One banner view, interstitial, rewarded ad or app-open ad of the direct
// network's sandbox. Shared: the network's threads keep it while they answer.
class DirectAd : public std::enable_shared_from_this<DirectAd> {
public:
    static std::shared_ptr<DirectAd> Create(AdFormat format, std::string unit, AdPosition position = AdPosition::Top);

    AdFormat format() const { return format_; }
    const std::string& unit() const { return unit_; }

    void SetListeners(DirectAdListeners listeners);
    void ClearListeners();
    // Exactly one loaded or failed-to-load follows. A banner is visible once loaded.
    void Load(const AdRequest& request);
    // Full-screen formats: presented then dismissed, or failed to show. An ad shows once.
    void Show();
    // The banner leaves the screen; nothing more is raised.
    void Destroy();

    DirectAd(AdFormat format, std::string unit, AdPosition position) : format_(format), unit_(std::move(unit)), position_(position) {}

private:
    enum class State { Idle, Loading, Loaded, Shown, Destroyed };

    void Answer(std::uint64_t load, std::uint64_t generation, bool filled);
    // Queues one notification; the ad's notifications run on one network thread
    // at a time, in order, so an earned reward always comes before its close.
    void Notify(std::function<void(const DirectAdListeners&)> notification);
    void DrainNotifications();
    void Record(std::string event, std::string npa = {}, std::string detail = {}) const;

    const AdFormat format_;
    const std::string unit_;
    const AdPosition position_;
    mutable std::mutex mutex_;
    DirectAdListeners listeners_;
    State state_ = State::Idle;
    std::uint64_t load_ = 0;    // the latest load; an older answer is dropped
    std::uint64_t placed_ = 0;  // the banner's place on screen, 0 when none
    std::deque<std::function<void(const DirectAdListeners&)>> pending_;
    bool draining_ = false;
};

// The direct ad network's sandbox as a whole.
namespace DirectAds {
inline constexpr const char* kNetworkName = "direct";
// Starts the network once; `onComplete` runs on a network thread when it is ready.
void Initialize(std::function<void()> onComplete);
// The network's run-on-the-frame-loop facility.
void RunOnFrameLoop(std::function<void()> action);
// Loads an app-open ad; `completion` runs on a network thread with the ad, or with null and an error.
void LoadAppOpen(const std::string& unit, ScreenOrientation orientation, const AdRequest& request,
                 std::function<void(std::shared_ptr<DirectAd>, const AdError*)> completion);
// A fresh device: not initialised, settings read again at the next Initialize (tests).
void Reset();
}  // namespace DirectAds

}  // namespace wt
