#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wt {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen, MediumRectangle };
// The names the ad event log and the test-ad labels use: "banner", "interstitial", ...
std::string_view AdFormatName(AdFormat format);

// Where a placed ad sits; the networks' own placement words.
enum class AdPosition { Top, TopCenter, BottomLeft };

// A banner or medium rectangle on screen.
struct PlacedAd {
    std::uint64_t id = 0;
    std::string network;
    AdFormat format = AdFormat::Banner;
    std::string unit;
    AdPosition position = AdPosition::Top;
};

// A full-screen ad as it is presented. Its network says how its two
// notifications reach the game (a worker thread or the frame loop).
struct FullScreenAd {
    std::string network;
    AdFormat format = AdFormat::Interstitial;
    std::string unit;
    bool skipRewardWhenUnattended = false;  // headless runs close it before the reward
    std::function<void()> onReward;         // rewarded ads: the countdown has run out
    std::function<void()> onClosed;
};

// What the covering ad shows now, for drawing it.
struct FullScreenView {
    std::string network;
    AdFormat format = AdFormat::Interstitial;
    std::string unit;
    double secondsShown = 0.0;
    bool rewardEarned = false;
    bool closable = false;
};

// The sandbox device's screen as the ad networks use it: the banners and
// medium rectangles on it and the one full-screen ad covering the game. The
// networks place ads from any thread; Advance and Close run on the frame loop.
class AdScreen {
public:
    static constexpr double kCloseButtonSeconds = 3.0;  // interstitial and app-open ads
    static constexpr double kRewardSeconds = 5.0;       // a rewarded ad's countdown
    static constexpr double kUnattendedSkipSeconds = 1.0;

    static AdScreen& Instance();

    std::uint64_t Place(PlacedAd ad);
    void Remove(std::uint64_t id);
    std::vector<PlacedAd> Placed() const;

    // False when another full-screen ad already covers the screen.
    bool Present(FullScreenAd ad);
    std::optional<FullScreenView> Covering() const;
    // Counts the covering ad's time; a rewarded one earns its reward when the
    // countdown runs out. `unattended` (headless) closes it once it has run.
    void Advance(double realSeconds, bool unattended);
    // The player's close button: a rewarded ad closed before its countdown ends earns nothing.
    void Close();

    // Headless runs: nobody is there to close a full-screen ad, so it closes itself once it has run.
    void SetUnattended(bool unattended);
    bool unattended() const;

    // Forgets everything on screen without notifying anyone (tests).
    void Clear();

private:
    struct Cover {
        FullScreenAd ad;
        double secondsShown = 0.0;
        bool rewardEarned = false;
    };
    static bool Closable(const Cover& covering);
    // Takes the covering ad off the screen; its closed notification is the caller's to run, unlocked.
    std::function<void()> TakeDown();

    mutable std::mutex mutex_;
    std::vector<PlacedAd> placed_;
    std::optional<Cover> covering_;
    std::uint64_t nextId_ = 1;
    bool unattended_ = false;
};

}  // namespace wt
