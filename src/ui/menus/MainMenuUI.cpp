/*
 * Drives the main menu's tabs and buttons. Start connects the buttons to their handlers, which log
 * an analytics event, play the click sound and then act. The tab handlers clear the three
 * highlights, switch panels through UIManager and light their own highlight, so one tab is lit at
 * a time. The link handlers share one lookup in the settings.
 */
#include "ui/menus/MainMenuUI.h"

#include "data/GameSettings.h"
#include "platform/engine/Reflection.h"
#include "platform/packages/tween/TweenAnimation.h"
#include "purchases/MyIAPManager.h"
#include "ui/menus/MenuActions.h"
#include "ui/menus/UIManager.h"

namespace washtown {

WT_REGISTER_COMPONENT(MainMenuUI);

namespace Events = AnalyticsEvents::MainMenu;
using Enums::Menus;

namespace {
// Tolerates an unassigned image, so the callers need no check of their own.
void ShowHighlight(const wt::Ref<wt::Image>& highlight, bool shown) {
    if (highlight) highlight->gameObject().SetActive(shown);
}
}  // namespace

void MainMenuUI::Reflect(wt::TypeBuilder<MainMenuUI>& t) {
    t.Field("image_ModeSelectedSprite", &MainMenuUI::image_ModeSelectedSprite)
        .Field("image_StoreSelectedSprite", &MainMenuUI::image_StoreSelectedSprite)
        .Field("image_InventorySelectedSprite", &MainMenuUI::image_InventorySelectedSprite)
        .Field("button_StorePanel", &MainMenuUI::button_StorePanel)
        .Field("button_ModePanel", &MainMenuUI::button_ModePanel)
        .Field("button_InventoryPanel", &MainMenuUI::button_InventoryPanel)
        .Field("button_RateUs", &MainMenuUI::button_RateUs)
        .Field("button_MoreGames", &MainMenuUI::button_MoreGames)
        .Field("button_PrivacyPolicy", &MainMenuUI::button_PrivacyPolicy)
        .Field("button_Play", &MainMenuUI::button_Play)
        .Field("button_IAP_RemoveAds", &MainMenuUI::button_IAP_RemoveAds)
        .Field("themesContainer", &MainMenuUI::themesContainer)
        .Method("OnClickStoreButton", &MainMenuUI::OnClickStoreButton)
        .Method("OnClickModeButton", &MainMenuUI::OnClickModeButton)
        .Method("OnClickInventoryButton", &MainMenuUI::OnClickInventoryButton)
        .Method("OnClickPlayButton", &MainMenuUI::OnClickPlayButton);
}

// Showing this panel means the mode tab is current, so whatever highlight was left from before is
// replaced. The remove-ads button is hidden when either that purchase or the unlock of everything
// is owned; this is worked out on enabling, so a purchase made while the panel stays open does not
// change the button here.
void MainMenuUI::OnEnable() {
    wt::TweenAnimation::PlayAll(gameObject());
    DeSelectAllSelectedButtons();
    ShowHighlight(image_ModeSelectedSprite, true);
    if (button_IAP_RemoveAds)
        button_IAP_RemoveAds->gameObject().SetActive(!MyIAPManager::UnlockedRemoveAds() && !MyIAPManager::UnlockedEverything());
}

// Undoes the PlayAll of OnEnable, so the animations start from the beginning at the next opening.
void MainMenuUI::OnDisable() { wt::TweenAnimation::RewindAll(gameObject()); }

// Skips an unassigned button. The lambda captures this, so the connection must not outlive the
// component; keeping it in listeners_ ties the two together.
void MainMenuUI::Listen(const wt::Ref<wt::Button>& button, void (MainMenuUI::*handler)()) {
    if (button) listeners_.push_back(button->onClick.AddListener([this, handler] { (this->*handler)(); }));
}

// Connected here and not in OnEnable, which runs at every showing: there, each reopening would add
// another listener and one click would run its handler several times.
void MainMenuUI::Start() {
    Listen(button_StorePanel, &MainMenuUI::OnClickStoreButton);
    Listen(button_ModePanel, &MainMenuUI::OnClickModeButton);
    Listen(button_InventoryPanel, &MainMenuUI::OnClickInventoryButton);
    Listen(button_RateUs, &MainMenuUI::OnClickRateUsButton);
    Listen(button_PrivacyPolicy, &MainMenuUI::OnClickPrivacyPolicy);
    Listen(button_MoreGames, &MainMenuUI::OnClickMoreGamesButton);
    Listen(button_Play, &MainMenuUI::OnClickPlayButton);
    Listen(button_IAP_RemoveAds, &MainMenuUI::OnClickIAPRemoveAdsButton);
}

// Leaves no tab lit, so a caller has to light one afterwards.
void MainMenuUI::DeSelectAllSelectedButtons() {
    ShowHighlight(image_ModeSelectedSprite, false);
    ShowHighlight(image_StoreSelectedSprite, false);
    ShowHighlight(image_InventorySelectedSprite, false);
}

// The other two panels are closed before the store opens, so they do not overlap. Without a
// UIManager no panel changes, but the highlight still moves.
void MainMenuUI::OnClickStoreButton() {
    MenuActions::LogEvent(Events::StoreClick);
    DeSelectAllSelectedButtons();
    MenuActions::PlayClick();
    if (UIManager* menus = UIManager::instance.get()) {
        menus->SetActiveMenu(Menus::MainMenu, false);
        menus->SetActiveMenu(Menus::Inventory, false);
        menus->SetActiveMenu(Menus::Store, true);
    }
    ShowHighlight(image_StoreSelectedSprite, true);
}

void MainMenuUI::OnClickModeButton() {
    MenuActions::LogEvent(Events::ModeClick);
    DeSelectAllSelectedButtons();
    MenuActions::PlayClick();
    if (UIManager* menus = UIManager::instance.get()) {
        menus->SetActiveMenu(Menus::Inventory, false);
        menus->SetActiveMenu(Menus::Store, false);
        menus->SetActiveMenu(Menus::MainMenu, true);
    }
    // OnEnable lights this too, but it does not run if the panel was already showing, and the
    // highlights were cleared above.
    ShowHighlight(image_ModeSelectedSprite, true);
}

void MainMenuUI::OnClickInventoryButton() {
    MenuActions::LogEvent(Events::InventoryClick);
    MenuActions::PlayClick();
    OpenInventory();
}

// Kept apart from the click handler, without event or sound, so that OnClickPlayButton can reuse
// it after logging its own event and playing the click once.
void MainMenuUI::OpenInventory() {
    DeSelectAllSelectedButtons();
    if (UIManager* menus = UIManager::instance.get()) {
        menus->SetActiveMenu(Menus::MainMenu, false);
        menus->SetActiveMenu(Menus::Store, false);
        menus->SetActiveMenu(Menus::Inventory, true);
    }
    ShowHighlight(image_InventorySelectedSprite, true);
}

// Missing settings and an empty link end the same way: the caller's message is logged as an error
// and nothing is opened.
void MainMenuUI::OpenLink(Enums::Links link, const char* invalidUrlError) {
    GameSettings* settings = GameSettings::Instance();
    const std::string url = settings ? settings->Links().UrlOf(link) : std::string();
    if (url.empty()) {
        wt::Log::Error(invalidUrlError);
        return;
    }
    wt::Application::OpenURL(url);
}

void MainMenuUI::OnClickRateUsButton() {
    MenuActions::LogEvent(Events::RateUsClick);
    MenuActions::PlayClick();
    OpenLink(Enums::Links::RateUs, "Invalid URL of RateUs!");
}

void MainMenuUI::OnClickPrivacyPolicy() {
    MenuActions::LogEvent(Events::PrivacyClick);
    MenuActions::PlayClick();
    OpenLink(Enums::Links::PrivacyPolicy, "Invalid URL of Privacy Policy!");
}

void MainMenuUI::OnClickMoreGamesButton() {
    MenuActions::LogEvent(Events::MoreGamesClick);
    MenuActions::PlayClick();
    OpenLink(Enums::Links::MoreGames, "Invalid URL of MoreGames!");
}

// Play does not load a scene here; it leads to the inventory panel, with the inventory tab lit.
void MainMenuUI::OnClickPlayButton() {
    MenuActions::LogEvent(Events::PlayClick);
    MenuActions::PlayClick();
    if (UIManager* menus = UIManager::instance.get()) menus->SetActiveMenu(Menus::Inventory, true);
    OpenInventory();
}

// Hands the purchase manager the button's object, or null when no button is assigned. Without a
// manager, the click is logged and heard but nothing else happens.
void MainMenuUI::OnClickIAPRemoveAdsButton() {
    MenuActions::LogEvent(Events::RemoveAdsClick);
    MenuActions::PlayClick();
    if (MyIAPManager* purchases = MyIAPManager::instance.get())
        purchases->OnCompleteRemoveAds(0, button_IAP_RemoveAds ? &button_IAP_RemoveAds->gameObject() : nullptr);
}

}  // namespace washtown
