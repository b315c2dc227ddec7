#pragma once
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace washtown {

class RewardedVideoAdPopupUI;

// The ad and purchase test scene's own buttons beside the ad panel: an offer
// of a rewarded ad through the popup, one purchase per product, and the
// facade's and the owner's flags written out live.
class AdsSandbox : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<AdsSandbox>& t);

    void OfferRewardedAd();
    void BuyCoinsPack();
    void BuyRemoveAds();
    void BuyAllWashers();
    void BuyAllVehicles();
    void BuyEverything();

    wt::Ref<wt::Text> flagsText;
    wt::Ref<RewardedVideoAdPopupUI> rewardedPopup;
    int rewardCoins = 100;  // what the rewarded offer and each purchase credit

protected:
    void Update() override;
};

}  // namespace washtown
