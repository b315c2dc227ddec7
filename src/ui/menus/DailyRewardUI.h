#pragma once
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/menus/Reward.h"

namespace washtown {

enum class DailyRewardState { UNCLAIMED_AVAILABLE = 0, UNCLAIMED_UNAVAILABLE = 1, CLAIMED = 2 };

// One day of the daily rewards' calendar: its number, its prize and which of
// available, not yet and claimed it is.
class DailyRewardUI : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<DailyRewardUI>& t);

    void Initialize();
    void Refresh();
    void SetState(DailyRewardState value) { state = value; }
    DailyRewardState State() const { return state; }

    bool showRewardName = false;
    wt::Ref<wt::Text> textDay;
    wt::Ref<wt::Text> textReward;
    wt::Ref<wt::Image> imageReward;
    wt::Ref<wt::Image> image_UnclaimedAvailable;
    wt::Ref<wt::Image> image_UnclaimedUnAvailable;
    wt::Ref<wt::Image> image_Claimed;
    int day = 0;  // 1-based
    Reward reward;
    DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;
};

}  // namespace washtown
