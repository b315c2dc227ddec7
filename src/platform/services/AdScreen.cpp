/*
 * Holds which ads are on the sandbox screen and runs the clock of the one that may cover it, all
 * under one mutex. Present puts a cover up, Advance ages it and grants the reward, and Close or an
 * unattended Advance takes it down and frees the screen for the next Present. Callbacks are taken
 * out under the lock but called after its release, because the mutex is not recursive and a
 * callback that came back into this class would deadlock.
 */
#include "platform/services/AdScreen.h"

#include <algorithm>

namespace wt {

std::string_view AdFormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::AppOpen: return "app open";
    case AdFormat::MediumRectangle: return "mrec";
    }
    return "unknown";
}

AdScreen& AdScreen::Instance() {
    static AdScreen screen;
    return screen;
}

std::uint64_t AdScreen::Place(PlacedAd ad) {
    std::lock_guard lock(mutex_);
    // The caller's id is overwritten. Ids start at 1 and are not reused, even after Clear, so an
    // old id cannot remove a newer ad.
    ad.id = nextId_++;
    placed_.push_back(std::move(ad));
    return placed_.back().id;
}

void AdScreen::Remove(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    std::erase_if(placed_, [id](const PlacedAd& ad) { return ad.id == id; });
}

std::vector<PlacedAd> AdScreen::Placed() const {
    std::lock_guard lock(mutex_);
    return placed_;
}

bool AdScreen::Present(FullScreenAd ad) {
    std::lock_guard lock(mutex_);
    if (covering_) return false;
    covering_ = Cover{std::move(ad)};
    return true;
}

bool AdScreen::Closable(const Cover& covering) {
    return covering.ad.format == AdFormat::Rewarded || covering.secondsShown >= kCloseButtonSeconds;
}

std::optional<FullScreenView> AdScreen::Covering() const {
    std::lock_guard lock(mutex_);
    if (!covering_) return std::nullopt;
    return FullScreenView{covering_->ad.network, covering_->ad.format, covering_->ad.unit, covering_->secondsShown,
                          covering_->rewardEarned, Closable(*covering_)};
}

void AdScreen::Advance(double realSeconds, bool unattended) {
    std::function<void()> reward;
    std::function<void()> closed;
    {
        std::lock_guard lock(mutex_);
        if (!covering_) return;
        Cover& ad = *covering_;
        ad.secondsShown += realSeconds;
        const bool rewarded = ad.ad.format == AdFormat::Rewarded;
        const bool skips = unattended && rewarded && ad.ad.skipRewardWhenUnattended;
        if (rewarded && !skips && !ad.rewardEarned && ad.secondsShown >= kRewardSeconds) {
            ad.rewardEarned = true;
            // Copied out because TakeDown below may destroy the cover before the reward is called.
            reward = ad.ad.onReward;
        }
        // Unattended, a rewarded ad runs 5 s and earns its reward in the same call that closes it;
        // one set to skip closes at 1 s with none; other formats close at 3 s. An attended ad
        // stays up until Close.
        const double runsFor = rewarded ? (skips ? kUnattendedSkipSeconds : kRewardSeconds) : kCloseButtonSeconds;
        if (unattended && ad.secondsShown >= runsFor) closed = TakeDown();
    }
    // The reward comes before the close, as on a phone.
    if (reward) reward();
    if (closed) closed();
}

void AdScreen::Close() {
    std::function<void()> closed;
    {
        std::lock_guard lock(mutex_);
        if (!covering_ || !Closable(*covering_)) return;
        closed = TakeDown();
    }
    if (closed) closed();
}

// Needs the mutex held and a cover present. The callback is moved out before reset destroys the ad
// that holds it.
std::function<void()> AdScreen::TakeDown() {
    std::function<void()> closed = std::move(covering_->ad.onClosed);
    covering_.reset();
    return closed;
}

void AdScreen::SetUnattended(bool unattended) {
    std::lock_guard lock(mutex_);
    unattended_ = unattended;
}

bool AdScreen::unattended() const {
    std::lock_guard lock(mutex_);
    return unattended_;
}

void AdScreen::Clear() {
    std::lock_guard lock(mutex_);
    placed_.clear();
    covering_.reset();
}

}  // namespace wt
