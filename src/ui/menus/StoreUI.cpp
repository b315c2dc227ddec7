/*
 * Runs the store panel. OnEnable plays the opening animations, may raise a bundle offer and lights
 * the store tab, while Start connects the buttons and the purchase events. A product click goes to
 * MyIAPManager, whose completion events lead back to CheckIAPButtonsEligibility, which redraws the
 * claimed marks. Ownership is read from MyIAPManager on each check and no copy is kept here.
 */
#include "ui/menus/StoreUI.h"

#include "platform/engine/Reflection.h"
#include "platform/packages/tween/TweenAnimation.h"
#include "purchases/MyIAPManager.h"
#include "ui/menus/MainMenuUI.h"
#include "ui/menus/MenuActions.h"
#include "ui/menus/UIManager.h"

namespace washtown {

WT_REGISTER_COMPONENT(StoreUI);

namespace Events = AnalyticsEvents::Store;

namespace {
// These helpers accept an unset card, so a scene may leave one out: no button, 0 coins, no mark.
wt::Button* ButtonOf(const wt::Ref<IAPButtonUI>& card) { return card ? card->button.get() : nullptr; }
int CoinsOf(const wt::Ref<IAPButtonUI>& card) { return card ? card->rewardCoins : 0; }
void MarkClaimed(const wt::Ref<IAPButtonUI>& card, bool claimed) {
    if (card && card->image_Claimed) card->image_Claimed->gameObject().SetActive(claimed);
}
}  // namespace

void StoreUI::Reflect(wt::TypeBuilder<StoreUI>& t) {
    t.Field("button_Back", &StoreUI::button_Back)
        .Field("button_FreeCash", &StoreUI::button_FreeCash)
        .Field("button_IAP_CoinsPack_1", &StoreUI::button_IAP_CoinsPack_1)
        .Field("button_IAP_RemoveAds", &StoreUI::button_IAP_RemoveAds)
        .Field("button_IAP_WeaponsPack", &StoreUI::button_IAP_WeaponsPack)
        .Field("button_IAP_VehiclesPack", &StoreUI::button_IAP_VehiclesPack)
        .Method("CheckIAPButtonsEligibility", &StoreUI::CheckIAPButtonsEligibility);
}

void StoreUI::OnEnable() {
    wt::TweenAnimation::PlayAll(gameObject());
    MenuActions::LogEvent(Events::Open);
    UIManager* menus = UIManager::instance.get();
    // Without the hub there is neither an offer nor a tab to light.
    if (!menus) return;
    menus->OpenRandomIAP_Popup();
    // Every way in ends in the same state: main menu and garage hidden, the store tab lit.
    if (menus->mainmenuPanel && menus->mainmenuPanel->Button_StorePanel()) menus->mainmenuPanel->Button_StorePanel()->onClick.Invoke();
}

// Rewinds the animations so that the next OnEnable plays them from the start.
void StoreUI::OnDisable() { wt::TweenAnimation::RewindAll(gameObject()); }

// Keeps the connection in listeners_, so it lasts as long as this component, which the lambda
// reaches through `this`. A null button adds nothing.
void StoreUI::Listen(wt::Button* button, void (StoreUI::*handler)()) {
    if (button) listeners_.push_back(button->onClick.AddListener([this, handler] { (this->*handler)(); }));
}

void StoreUI::Start() {
    Listen(button_Back.get(), &StoreUI::OnClickBackButton);
    Listen(ButtonOf(button_FreeCash), &StoreUI::OnClickFreeCashButton);
    Listen(ButtonOf(button_IAP_CoinsPack_1), &StoreUI::OnClickIAPCoinsPack1Button);
    Listen(ButtonOf(button_IAP_RemoveAds), &StoreUI::OnClickIAPRemoveAdsButton);
    Listen(ButtonOf(button_IAP_WeaponsPack), &StoreUI::OnClickIAPWeaponsPackButton);
    Listen(ButtonOf(button_IAP_VehiclesPack), &StoreUI::OnClickIAPVehiclesPackButton);
    if (MyIAPManager* purchases = MyIAPManager::instance.get()) {
        MyIAPManager::Event& done = purchases->Events();
        // Unlocking everything is included because it claims all four cards, even when it was
        // bought outside this panel.
        for (wt::GameEvent<>* completed : {&done.onCompleteCoinsPack1, &done.onCompleteRemoveAds, &done.onCompleteUnlockAllWeapons,
                                           &done.onCompleteUnlockAllVehicles, &done.onCompleteUnlockEverything})
            listeners_.push_back(completed->AddListener([this] { CheckIAPButtonsEligibility(); }));
    }
    // Covers what was owned before the listeners above existed.
    CheckIAPButtonsEligibility();
}

// Sets each mark both ways, shown or hidden, so it can run any number of times and in any order
// with the purchases.
void StoreUI::CheckIAPButtonsEligibility() {
    // Owning everything claims every card: with only that bundle owned, all four marks show
    // although the single checks may be false.
    const bool everything = MyIAPManager::UnlockedEverything();
    MarkClaimed(button_IAP_CoinsPack_1, everything || MyIAPManager::UnlockedCoinsPack());
    MarkClaimed(button_IAP_RemoveAds, everything || MyIAPManager::UnlockedRemoveAds());
    MarkClaimed(button_IAP_WeaponsPack, everything || MyIAPManager::UnlockedAllWeapons());
    MarkClaimed(button_IAP_VehiclesPack, everything || MyIAPManager::UnlockedAllVechiles());
}

void StoreUI::OnClickBackButton() {
    MenuActions::LogEvent(Events::BackClick);
    MenuActions::PlayClick();
    // The main menu comes back through the hub, which also hides the garage; the store then hides
    // itself, and OnDisable rewinds its animations.
    if (UIManager::instance) UIManager::instance->SetActiveMenu(Enums::Menus::MainMenu, true);
    gameObject().SetActive(false);
}

void StoreUI::OnClickFreeCashButton() {
    // AddFreeCoins is handed over as the popup's action and is not called here.
    if (UIManager::instance) UIManager::instance->OpenRewardedVideoAdPopup(MenuActions::AddFreeCoins);
}

void StoreUI::OnClickIAPCoinsPack1Button() {
    // The ownership test comes first, so a click on an owned pack is neither logged nor heard. The
    // other product handlers follow the same order.
    if (MyIAPManager::UnlockedCoinsPack()) return;
    MenuActions::LogEvent(Events::CoinsPackClick);
    MenuActions::PlayClick();
    // The coin amount comes from the card, and is 0 when the card is unset.
    if (MyIAPManager::instance) MyIAPManager::instance->OnCompleteCoinsPack1(CoinsOf(button_IAP_CoinsPack_1));
}

void StoreUI::OnClickIAPRemoveAdsButton() {
    if (MyIAPManager::UnlockedRemoveAds()) return;
    MenuActions::LogEvent(Events::RemoveAdsClick);
    MenuActions::PlayClick();
    if (MyIAPManager::instance) MyIAPManager::instance->OnCompleteRemoveAds(CoinsOf(button_IAP_RemoveAds), nullptr);
}

void StoreUI::OnClickIAPWeaponsPackButton() {
    if (MyIAPManager::UnlockedAllWeapons()) return;
    MenuActions::LogEvent(Events::AllGunsClick);
    MenuActions::PlayClick();
    if (MyIAPManager::instance) MyIAPManager::instance->OnCompleteUnlockAllWeapons(CoinsOf(button_IAP_WeaponsPack), nullptr);
}

void StoreUI::OnClickIAPVehiclesPackButton() {
    if (MyIAPManager::UnlockedAllVechiles()) return;
    MenuActions::LogEvent(Events::AllCarsClick);
    MenuActions::PlayClick();
    if (MyIAPManager::instance) MyIAPManager::instance->OnCompleteUnlockAllVehicles(CoinsOf(button_IAP_VehiclesPack), nullptr);
}

}  // namespace washtown
