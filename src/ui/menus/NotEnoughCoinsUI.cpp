/*
 * Runs the popup offered when coins run short, with three ways out: the store, a rewarded ad or
 * the cross. Each handler logs its event, does its own work and then deactivates the popup's
 * object. That deactivation leads to OnDisable, which rewinds the animations and raises onClose,
 * so the handlers do not raise it themselves.
 */
#include "ui/menus/NotEnoughCoinsUI.h"

#include "platform/engine/Reflection.h"
#include "platform/packages/tween/TweenAnimation.h"
#include "ui/menus/MenuActions.h"
#include "ui/menus/UIManager.h"

namespace washtown {

WT_REGISTER_COMPONENT(NotEnoughCoinsUI);

namespace Events = AnalyticsEvents::NotEnoughCash;

void NotEnoughCoinsUI::Reflect(wt::TypeBuilder<NotEnoughCoinsUI>& t) {
    t.Field("button_Shop", &NotEnoughCoinsUI::button_Shop)
        .Field("button_FreeCoin", &NotEnoughCoinsUI::button_FreeCoin)
        .Field("button_Cross", &NotEnoughCoinsUI::button_Cross)
        .Event("events.onOpen", &NotEnoughCoinsUI::events, &Event::onOpen)
        .Event("events.onClose", &NotEnoughCoinsUI::events, &Event::onClose)
        .Method("OnClickCrossButton", &NotEnoughCoinsUI::OnClickCrossButton);
}

void NotEnoughCoinsUI::OnEnable() {
    wt::TweenAnimation::PlayAll(gameObject());
    MenuActions::LogEvent(Events::Open);
    events.onOpen.Invoke();
}

// Raised whenever the popup is disabled, not just after a click on the cross.
void NotEnoughCoinsUI::OnDisable() {
    wt::TweenAnimation::RewindAll(gameObject());
    events.onClose.Invoke();
}

void NotEnoughCoinsUI::Start() {
    if (button_Shop) shopListener_ = button_Shop->onClick.AddListener([this] { OnClickStoreButton(); });
    if (button_FreeCoin) freeCoinListener_ = button_FreeCoin->onClick.AddListener([this] { OnClickFreeCashButton(); });
    if (button_Cross) crossListener_ = button_Cross->onClick.AddListener([this] { OnClickCrossButton(); });
}

void NotEnoughCoinsUI::OnClickStoreButton() {
    MenuActions::LogEvent(Events::StoreClick);
    if (UIManager::instance) UIManager::instance->SetActiveMenu(Enums::Menus::Store, true);
    gameObject().SetActive(false);
}

void NotEnoughCoinsUI::OnClickFreeCashButton() {
    MenuActions::LogEvent(Events::FreeCashClick);
    // AddFreeCoins is passed as a function and not called here, so this click alone pays nothing.
    // The popup closes straight away, without waiting for the ad's outcome.
    if (UIManager::instance) UIManager::instance->OpenRewardedVideoAdPopup(MenuActions::AddFreeCoins);
    gameObject().SetActive(false);
}

void NotEnoughCoinsUI::OnClickCrossButton() {
    MenuActions::LogEvent(Events::CrossClick);
    UIManager* menus = UIManager::instance.get();
    // The garage is shown again only if the inventory is the panel underneath; with another menu
    // open it is left as it is.
    if (menus && menus->IsInventoryActive() && menus->garage) menus->garage->SetActive(true);
    gameObject().SetActive(false);
}

}  // namespace washtown
