/*
 * Declares the menu panel, whose image and button members are references that may be unassigned.
 * The click handlers take no arguments and return nothing, which is the shape Listen needs to
 * connect them.
 */
#pragma once
#include <vector>

#include "data/Enums.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace washtown {

// The main menu panel: the mode, inventory and store tabs with their
// highlights, play, the three links and remove-ads.
class MainMenuUI : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<MainMenuUI>& t);

    wt::Ref<wt::Image> image_ModeSelectedSprite;
    wt::Ref<wt::Image> image_StoreSelectedSprite;
    wt::Ref<wt::Image> image_InventorySelectedSprite;
    wt::Ref<wt::Button> button_StorePanel;
    wt::Ref<wt::Button> button_ModePanel;
    wt::Ref<wt::Button> button_InventoryPanel;
    wt::Ref<wt::Button> button_RateUs;
    wt::Ref<wt::Button> button_MoreGames;
    wt::Ref<wt::Button> button_PrivacyPolicy;
    wt::Ref<wt::Button> button_Play;
    wt::Ref<wt::Button> button_IAP_RemoveAds;
    wt::Ref<wt::GameObject> themesContainer;

    // These accessors return a plain pointer that the caller does not own, and null when the
    // button is unassigned.
    wt::Button* Button_StorePanel() const { return button_StorePanel.get(); }
    wt::Button* Button_ModePanel() const { return button_ModePanel.get(); }
    wt::Button* Button_InventoryPanel() const { return button_InventoryPanel.get(); }

    void OnClickStoreButton();
    void OnClickModeButton();
    void OnClickInventoryButton();
    void OnClickRateUsButton();
    void OnClickPrivacyPolicy();
    void OnClickMoreGamesButton();
    void OnClickPlayButton();
    void OnClickIAPRemoveAdsButton();
    // Switches to the inventory panel and tab without the click event or sound, so it can also be
    // called when nobody pressed the tab.
    void OpenInventory();
    void DeSelectAllSelectedButtons();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Listen(const wt::Ref<wt::Button>& button, void (MainMenuUI::*handler)());
    static void OpenLink(Enums::Links link, const char* invalidUrlError);

    // Filled once by Start; holding the connections here keeps the buttons answering for the
    // component's lifetime.
    std::vector<wt::ScopedConnection> listeners_;
};

}  // namespace washtown
