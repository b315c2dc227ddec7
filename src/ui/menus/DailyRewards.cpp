/*
 * Works out from the saved time of the last claim which day of the series can be claimed, and pays
 * it out. Start and each return from a pause read the device clock and run CheckRewards, which
 * sets availableReward and lastReward from the preferences. ClaimPrize announces the day, adds the
 * coins, saves the claim and checks again. The saved debugTime has to be loaded before the first
 * check, because the elapsed time includes it.
 */
#include "ui/menus/DailyRewards.h"

#include <cmath>

#include "data/PlayerPrefKeys.h"
#include "data/VirtualCurrency.h"
#include "platform/engine/Reflection.h"
#include "platform/prefs/PrefsStore.h"

namespace washtown {

WT_REGISTER_COMPONENT(DailyRewards);

using namespace std::chrono;

void DailyRewards::Reflect(wt::TypeBuilder<DailyRewards>& t) {
    using Self = DailyRewards;
    // The address of an inherited member has the base class's type; the casts make it a member of
    // DailyRewards, the type described here.
    t.Field("isSingleton", static_cast<bool Self::*>(&Self::isSingleton))
        .Field("errorMessage", static_cast<std::string Self::*>(&Self::errorMessage))
        .Field("isErrorConnect", static_cast<bool Self::*>(&Self::isErrorConnect))
        .Field("maxRetries", static_cast<int Self::*>(&Self::maxRetries))
        .Field("rewards", &DailyRewards::rewards)
        .Field("keepOpen", &DailyRewards::keepOpen)
        .Event("onClaimPrize", &DailyRewards::onClaimPrize)
        .Method("CheckRewards", &DailyRewards::CheckRewards)
        .Method("ClaimPrize", &DailyRewards::ClaimPrize)
        .Method("Reset", &DailyRewards::Reset);
}

void DailyRewards::Start() {
    TakeDeviceTime();
    if (isErrorConnect) {
        onInitialize.Invoke(CalendarStart{true, errorMessage});
        return;
    }
    debugTime = hours(wt::PrefsStore::GetInt(PlayerPrefKeys::DebugTime, 0));
    CheckRewards();
    onInitialize.Invoke(CalendarStart{});
}

void DailyRewards::OnApplicationPause(bool paused) {
    // Before Start has set isInitialized, the saved shift is not loaded and a check would count
    // without it.
    if (paused || !isInitialized) return;
    TakeDeviceTime();
    CheckRewards();
}

void DailyRewards::CheckRewards() {
    const std::string stored = wt::PrefsStore::GetString(PlayerPrefKeys::LastRewardTime, "");
    lastReward = wt::PrefsStore::GetInt(PlayerPrefKeys::LastReward, 0);
    if (stored.empty()) {
        availableReward = 1;  // the first claim ever
        return;
    }
    const auto parsed = wt::ParseIso8601(stored);
    if (!parsed) {
        // A damaged save must not lock the calendar for good: start the series again.
        wt::Log::Error("DailyRewards: \"" + stored + "\" under LastRewardTime is not a time; the series starts at day 1");
        availableReward = 1;
        lastReward = 0;
        return;
    }
    lastRewardTime = wt::ToDeviceLocal(*parsed);
    // With five rewards and lastReward 3, 10 hours give 0 days and nothing to claim, 30 hours give
    // 1 and day 4, 50 hours give 2 and day 1.
    const duration<double, std::ratio<3600>> elapsed = (now + debugTime) - lastRewardTime;
    wt::Log::Info(" Last claim was " + std::to_string(static_cast<long>(elapsed.count())) + " hours ago.");
    // A clock set back counts like one set forward.
    const int days = static_cast<int>(std::abs(elapsed.count()) / 24.0);
    if (days == 0) {
        availableReward = 0;
    } else if (days == 1) {
        if (lastReward == static_cast<int>(rewards.size())) {
            availableReward = 1;
            lastReward = 0;
        } else {
            availableReward = lastReward + 1;
            wt::Log::Info(" Player can claim prize " + std::to_string(availableReward));
        }
    } else {
        availableReward = 1;
        lastReward = 0;
        wt::Log::Info(" Prize reset ");
    }
}

void DailyRewards::ClaimPrize() {
    if (availableReward >= 1) {
        // Listeners hear of the day before the claim is saved, so the preferences still hold the
        // previous one.
        onClaimPrize.Invoke(availableReward);
        const Reward* reward = GetReward(availableReward);
        wt::Log::Info(" Reward [" + (reward ? reward->ToString() : std::string()) + "] Claimed!");
        if (reward && VirtualCurrency::instance)
            VirtualCurrency::instance->AddCurrency(Enums::CurrencyType::Coin, reward->reward);
        wt::PrefsStore::SetInt(PlayerPrefKeys::LastReward, availableReward);
        // The UTC offset goes with the time, so CheckRewards can convert it to the device's local
        // time.
        wt::PrefsStore::SetString(PlayerPrefKeys::LastRewardTime,
                                  wt::FormatRoundTrip({now + debugTime, wt::DeviceClock::UtcOffset()}));
        // The claim time includes the shift; without saving it, a restart would put the clock
        // behind the last claim.
        wt::PrefsStore::SetInt(PlayerPrefKeys::DebugTime, static_cast<int>(duration_cast<hours>(debugTime).count()));
    } else {
        wt::Log::Error("Error! The player is trying to claim the same reward twice.");
    }
    CheckRewards();
}

const Reward* DailyRewards::GetReward(int day) const {
    if (day < 1 || day > static_cast<int>(rewards.size())) return nullptr;
    return &rewards[static_cast<std::size_t>(day - 1)];
}

// 20 hours after a claim this gives 4 hours; zero or less means the wait is over.
microseconds DailyRewards::GetTimeDifference() const { return lastRewardTime - now - debugTime + hours(24); }

void DailyRewards::Reset() {
    // Only the saved keys go. The next CheckRewards makes day 1 available, but debugTime stays
    // until the caller clears it.
    wt::PrefsStore::DeleteKey(PlayerPrefKeys::LastReward);
    wt::PrefsStore::DeleteKey(PlayerPrefKeys::LastRewardTime);
    wt::PrefsStore::DeleteKey(PlayerPrefKeys::DebugTime);
}

}  // namespace washtown
