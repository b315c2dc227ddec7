#pragma once
#include <functional>

#include "data/Enums.h"
#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"

namespace washtown {

class ExitPanelUI;
class HeaderUI;
class InventoryUI;
class MainMenuUI;
class NotEnoughCoinsUI;
class RewardAdWait;
class RewardedVideoAdPopupUI;
class StoreUI;
class UnlockAllVehiclesUI;
class UnlockAllWeaponsUI;
class UnlockEverythingUI;

// The five dialogs of the menu scene.
struct Dialogues {
    wt::Ref<ExitPanelUI> exitPanel;
    wt::Ref<UnlockEverythingUI> unlockEverythingPanel;
    wt::Ref<UnlockAllWeaponsUI> unlockAllWeaponsPanel;
    wt::Ref<UnlockAllVehiclesUI> unlockAllVehiclesPanel;
    wt::Ref<NotEnoughCoinsUI> notEnoughCoinsPanel;

    static void Reflect(wt::RecordBuilder<Dialogues>& r);
    // The dialog's scene object, or null.
    wt::GameObject* GetDialogue(Enums::MenuDialogues dialogue) const;
    // False, with an error line, when the dialog is missing.
    bool SetActiveDialogue(Enums::MenuDialogues dialogue, bool setActive) const;
};

// The hub of the menu scene: switches its three panels (the garage shows with
// the inventory only), opens its dialogs and the rewarded-ad prompt, picks a
// random bundle offer and flies coins to the header.
class UIManager : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<UIManager>& t);

    static inline wt::InstanceOf<UIManager> instance;

    wt::Ref<HeaderUI> header;
    wt::Ref<MainMenuUI> mainmenuPanel;
    wt::Ref<InventoryUI> inventoryPanel;
    wt::Ref<StoreUI> storePanel;
    wt::Ref<wt::GameObject> dailyRewardPanel;
    wt::Ref<RewardedVideoAdPopupUI> rewardedVideoAdPopup;
    Dialogues dialogues;
    wt::Ref<wt::GameObject> garage;
    wt::Ref<RewardAdWait> rewardAdWait;

    wt::GameObject* GetMenu(Enums::Menus menu) const;
    void SetActiveMenu(Enums::Menus menu, bool setActive);
    wt::GameObject* GetDialogue(Enums::MenuDialogues dialogue) const { return dialogues.GetDialogue(dialogue); }
    void SetActiveDialogue(Enums::MenuDialogues dialogue, bool setActive) { dialogues.SetActiveDialogue(dialogue, setActive); }
    // Whether the inventory panel is shown: the rewarded-ad prompt gives the garage back then.
    bool IsInventoryActive() const;

    void OpenRandomIAP_Popup();
    // Which offer a draw of 1, 2 or 3 opens, given what is owned; none when nothing fits.
    static std::optional<Enums::MenuDialogues> RandomOfferFor(int draw);
    void OpenRewardedVideoAdPopup(std::function<void()> action);
    void MoveCoinUIElement(wt::RectTransform& elementToMove, wt::RectTransform& targetPosition);
    wt::Routine C_MoveUIElement(wt::Ref<wt::RectTransform> elementToMove, wt::Ref<wt::RectTransform> targetPosition);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Back on the main menu with nothing over it asks whether to quit.
    void OnBack();
    // Development builds open the menus and dialogs that WASHTOWN_MENU names
    // ("Inventory,Cars", "Store", "NotEnoughCoins"...), to look at inner screens.
    void OpenDevelopmentMenus();
};

}  // namespace washtown
