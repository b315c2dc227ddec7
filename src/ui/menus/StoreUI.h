#pragma once
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "purchases/IAPButtonUI.h"

namespace washtown {

// The store panel: free coins for a rewarded ad and the four product cards,
// each marked claimed once owned.
class StoreUI : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<StoreUI>& t);

    wt::Ref<wt::Button> button_Back;
    wt::Ref<IAPButtonUI> button_FreeCash;
    wt::Ref<IAPButtonUI> button_IAP_CoinsPack_1;
    wt::Ref<IAPButtonUI> button_IAP_RemoveAds;
    wt::Ref<IAPButtonUI> button_IAP_WeaponsPack;
    wt::Ref<IAPButtonUI> button_IAP_VehiclesPack;

    void OnClickBackButton();
    void OnClickFreeCashButton();
    void OnClickIAPCoinsPack1Button();
    void OnClickIAPRemoveAdsButton();
    void OnClickIAPWeaponsPackButton();
    void OnClickIAPVehiclesPackButton();
    void CheckIAPButtonsEligibility();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Listen(wt::Button* button, void (StoreUI::*handler)());

    std::vector<wt::ScopedConnection> listeners_;
};

}  // namespace washtown
