/*
 * Keeps the coin balance on screen and leads to the store and the exit dialogue. Start wires the
 * buttons and then follows the coin store's change event, so later changes reach the text without
 * polling; both buttons act through UIManager and open nothing when there is none.
 */
#include "ui/menus/HeaderUI.h"

#include <string>

#include "data/VirtualCurrency.h"
#include "platform/engine/Reflection.h"
#include "ui/menus/MenuActions.h"
#include "ui/menus/UIManager.h"

namespace washtown {

WT_REGISTER_COMPONENT(HeaderUI);

void HeaderUI::Reflect(wt::TypeBuilder<HeaderUI>& t) {
    t.Field("text_TMPro_Coins", &HeaderUI::text_TMPro_Coins)
        .Field("button_Exit", &HeaderUI::button_Exit)
        .Field("button_CashBar", &HeaderUI::button_CashBar)
        .Method("OnClickExitButton", &HeaderUI::OnClickExitButton)
        .Method("OnClickCashBar", &HeaderUI::OnClickCashBar);
}

void HeaderUI::Start() {
    if (button_Exit) exitListener_ = button_Exit->onClick.AddListener([this] { OnClickExitButton(); });
    if (button_CashBar) cashBarListener_ = button_CashBar->onClick.AddListener([this] { OnClickCashBar(); });
    // The buttons are wired before this point, so they work even without a coin store. The balance
    // is written once by hand, because the event reports only later changes.
    VirtualCurrency* coins = VirtualCurrency::instance.get();
    if (!coins) return;
    OnCurrencyValueChange(coins->GetCurrency(Enums::CurrencyType::Coin));
    currencyListener_ = coins->Events().onValueChange.AddListener([this](int cash) { OnCurrencyValueChange(cash); });
}

void HeaderUI::OnClickExitButton() {
    MenuActions::LogEvent(AnalyticsEvents::MainMenu::ExitClick);
    MenuActions::PlayClick();
    if (UIManager::instance) UIManager::instance->SetActiveDialogue(Enums::MenuDialogues::ExitPanel, true);
}

void HeaderUI::OnClickCashBar() {
    UIManager* menus = UIManager::instance.get();
    if (!menus) return;
    // The menu and the inventory are both closed, since the bar can be pressed over either of
    // them.
    menus->SetActiveMenu(Enums::Menus::MainMenu, false);
    menus->SetActiveMenu(Enums::Menus::Inventory, false);
    menus->SetActiveMenu(Enums::Menus::Store, true);
}

void HeaderUI::OnCurrencyValueChange(int cash) {
    if (text_TMPro_Coins) text_TMPro_Coins->SetText(std::to_string(cash));
}

}  // namespace washtown
