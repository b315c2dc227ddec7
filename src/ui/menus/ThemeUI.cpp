/*
 * Turns a click on a theme button into a level selection. Awake and Start fill in references the
 * scene left unset and connect the click. OnClick stores themeNo in the shared GameSettings
 * selections, then moves from the main menu to the inventory.
 */
#include "ui/menus/ThemeUI.h"

#include "ads/TessaroSDK.h"
#include "data/GameSettings.h"
#include "platform/engine/Reflection.h"
#include "ui/menus/MainMenuUI.h"
#include "ui/menus/MenuActions.h"
#include "ui/menus/UIManager.h"

namespace washtown {

WT_REGISTER_COMPONENT(ThemeUI);

void ThemeUI::Reflect(wt::TypeBuilder<ThemeUI>& t) {
    t.Field("button", &ThemeUI::button)
        .Field("mainmenu", &ThemeUI::mainmenu)
        .Field("themeNo", &ThemeUI::themeNo)
        .Field("comingSoon", &ThemeUI::comingSoon)
        .Method("OnClick", &ThemeUI::OnClick);
}

void ThemeUI::Awake() {
    if (!button) button = wt::Ref<wt::Button>(GetComponent<wt::Button>());
}

void ThemeUI::Start() {
    // A main menu set in the scene wins over the hub's.
    if (!mainmenu && UIManager::instance) mainmenu = UIManager::instance->mainmenuPanel;
    if (button) clickListener_ = button->onClick.AddListener([this] { OnClick(); });
}

void ThemeUI::OnClick() {
    TessaroSDK::Instance()->ShowBanner();
    MenuActions::LogEvent(AnalyticsEvents::MainMenu::Open);
    // A theme coming soon still shows the banner and logs, but changes no selection or panel.
    if (comingSoon) return;
    if (GameSettings* settings = GameSettings::Instance()) settings->Selections().levelSelection.themeNo = themeNo;
    // Hiding the main menu also switches the garage off, so the inventory button must be invoked
    // after it.
    if (UIManager::instance) UIManager::instance->SetActiveMenu(Enums::Menus::MainMenu, false);
    if (mainmenu && mainmenu->Button_InventoryPanel()) mainmenu->Button_InventoryPanel()->onClick.Invoke();
}

}  // namespace washtown
