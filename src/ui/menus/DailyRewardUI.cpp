/*
 * Writes one day's reward into its card and shows the image that fits its claim state. Initialize
 * fills in the texts and picture from day and reward, while Refresh reads only state, so a changed
 * state needs Refresh alone.
 */
#include "ui/menus/DailyRewardUI.h"

#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_COMPONENT(DailyRewardUI);

void DailyRewardUI::Reflect(wt::TypeBuilder<DailyRewardUI>& t) {
    t.Field("showRewardName", &DailyRewardUI::showRewardName)
        .Field("textDay", &DailyRewardUI::textDay)
        .Field("textReward", &DailyRewardUI::textReward)
        .Field("imageReward", &DailyRewardUI::imageReward)
        .Field("image_UnclaimedAvailable", &DailyRewardUI::image_UnclaimedAvailable)
        .Field("image_UnclaimedUnAvailable", &DailyRewardUI::image_UnclaimedUnAvailable)
        .Field("image_Claimed", &DailyRewardUI::image_Claimed);
}

void DailyRewardUI::Initialize() {
    if (textDay) textDay->SetText("Day " + std::to_string(day));
    // A reward of 50 with the unit "Coins" reads "50 Coins" if showRewardName is set and "50" if
    // not. Below 1 the unit stands alone, without a number.
    if (textReward) {
        if (reward.reward >= 1)
            textReward->SetText(std::to_string(reward.reward) + (showRewardName ? " " + reward.unit : std::string()));
        else
            textReward->SetText(reward.unit);
    }
    if (imageReward) {
        imageReward->sprite = reward.sprite;
        imageReward->preserveAspect = true;
    }
}

// Each image is compared with a different state, so at most one of the three is active afterwards.
void DailyRewardUI::Refresh() {
    if (image_UnclaimedAvailable)
        image_UnclaimedAvailable->gameObject().SetActive(state == DailyRewardState::UNCLAIMED_AVAILABLE);
    if (image_UnclaimedUnAvailable)
        image_UnclaimedUnAvailable->gameObject().SetActive(state == DailyRewardState::UNCLAIMED_UNAVAILABLE);
    if (image_Claimed) image_Claimed->gameObject().SetActive(state == DailyRewardState::CLAIMED);
}

}  // namespace washtown
