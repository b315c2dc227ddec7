/*
 * Runs the behaviour shared by the bundle offer dialogs: tweens and an event on opening, a rewind
 * on closing, and the two button handlers. What differs per offer comes in through opened_ and
 * purchase_.
 */
#include "ui/menus/BundleOfferUI.h"

#include "platform/engine/Reflection.h"
#include "platform/packages/tween/TweenAnimation.h"
#include "ui/menus/MenuActions.h"

namespace washtown {

WT_REGISTER_COMPONENT(UnlockAllVehiclesUI);
WT_REGISTER_COMPONENT(UnlockAllWeaponsUI);
WT_REGISTER_COMPONENT(UnlockEverythingUI);

void BundleOfferUI::OnEnable() {
    wt::TweenAnimation::PlayAll(gameObject());
    MenuActions::LogEvent(opened_);
}

void BundleOfferUI::OnDisable() { wt::TweenAnimation::RewindAll(gameObject()); }

void BundleOfferUI::Start() {
    if (button_Cross) crossListener_ = button_Cross->onClick.AddListener([this] { OnClickCrossButton(); });
    if (button_BuyNow) buyNowListener_ = button_BuyNow->onClick.AddListener([this] { OnClickBuyNowButton(); });
}

void BundleOfferUI::OnClickCrossButton() {
    MenuActions::PlayClick();
    gameObject().SetActive(false);
}

void BundleOfferUI::OnClickBuyNowButton() {
    MenuActions::PlayClick();
    // Calls the offer's own purchase method with 0 reward coins and this dialog as the object to
    // disable; without a manager nothing follows the click.
    if (MyIAPManager* purchases = MyIAPManager::instance.get()) (purchases->*purchase_)(0, &gameObject());
}

}  // namespace washtown
