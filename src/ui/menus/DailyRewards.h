#pragma once
#include <chrono>
#include <vector>

#include "ui/menus/DailyRewardsCore.h"
#include "ui/menus/Reward.h"

namespace washtown {

// The daily rewards' calendar: day k pays the k-th reward. The next day can
// be claimed 24 hours after the last claim, a gap of 48 hours or more starts
// the series again at day 1, and so does the day after the last one. Its
// state lives in the preferences store.
class DailyRewards : public DailyRewardsCore<DailyRewards> {
public:
    static void Reflect(wt::TypeBuilder<DailyRewards>& t);

    void CheckRewards();
    void ClaimPrize();
    // Day 1 is the first entry; null outside the list.
    const Reward* GetReward(int day) const;
    // Until the next claim: the last claim plus 24 hours, minus the shifted clock.
    std::chrono::microseconds GetTimeDifference() const;
    void Reset();

    std::vector<Reward> rewards;
    wt::LocalTime lastRewardTime{};
    int availableReward = 0;  // the day that can be claimed now; 0: none
    int lastReward = 0;       // the day claimed last; 0 when the series (re)starts
    bool keepOpen = true;     // the window stays open when nothing can be claimed
    wt::GameEvent<int> onClaimPrize;
    std::chrono::microseconds debugTime{0};  // test shift added to the clock

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace washtown
