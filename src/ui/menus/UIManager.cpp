/*
 * Holds the menu scene together through a static instance that the panels use to reach each other.
 * SetActiveMenu and SetActiveDialogue look up an object by its enum value and toggle it, logging
 * an error when it is missing. Start settles the session state, the app-open ad and the back key,
 * whose hook OnDestroy removes again. Offers are drawn at random but filtered by what MyIAPManager
 * reports as owned.
 */
#include "ui/menus/UIManager.h"

#include <cstdlib>
#include <sstream>

#include "ads/RewardAdWait.h"
#include "ads/RewardedVideoAdPopupUI.h"
#include "ads/TessaroSDK.h"
#include "data/GameSettings.h"
#include "data/SoundManager.h"
#include "platform/engine/EnumCodec.h"
#include "platform/engine/RecordCodec.h"
#include "platform/engine/RefCodec.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/ButtonNavigator.h"
#include "purchases/MyIAPManager.h"
#include "ui/menus/ExitPanelUI.h"
#include "ui/menus/HeaderUI.h"
#include "ui/menus/InventoryUI.h"
#include "ui/menus/LoadingUI.h"
#include "ui/menus/MainMenuUI.h"
#include "ui/menus/MoveUIElement.h"
#include "ui/menus/NotEnoughCoinsUI.h"
#include "ui/menus/StoreUI.h"
#include "ui/menus/BundleOfferUI.h"

namespace washtown {

WT_REGISTER_COMPONENT(UIManager);

namespace {
// Turns an unset reference into null instead of dereferencing it.
wt::GameObject* ObjectOf(const wt::Component* component) { return component ? &component->gameObject() : nullptr; }
}  // namespace

void Dialogues::Reflect(wt::RecordBuilder<Dialogues>& r) {
    r.Field("exitPanel", &Dialogues::exitPanel)
        .Field("unlockEverythingPanel", &Dialogues::unlockEverythingPanel)
        .Field("unlockAllWeaponsPanel", &Dialogues::unlockAllWeaponsPanel)
        .Field("unlockAllVehiclesPanel", &Dialogues::unlockAllVehiclesPanel)
        .Field("notEnoughCoinsPanel", &Dialogues::notEnoughCoinsPanel);
}

wt::GameObject* Dialogues::GetDialogue(Enums::MenuDialogues dialogue) const {
    switch (dialogue) {
        case Enums::MenuDialogues::ExitPanel: return ObjectOf(exitPanel.get());
        case Enums::MenuDialogues::UnlockEverything: return ObjectOf(unlockEverythingPanel.get());
        case Enums::MenuDialogues::UnlockAllWeapons: return ObjectOf(unlockAllWeaponsPanel.get());
        case Enums::MenuDialogues::UnlockAllVehicles: return ObjectOf(unlockAllVehiclesPanel.get());
        case Enums::MenuDialogues::NotEnoughCoins: return ObjectOf(notEnoughCoinsPanel.get());
    }
    // Reached only by a value outside the five cases; an unset dialog already gave null above.
    return nullptr;
}

bool Dialogues::SetActiveDialogue(Enums::MenuDialogues dialogue, bool setActive) const {
    wt::GameObject* object = GetDialogue(dialogue);
    if (!object) {
        wt::Log::Error("Dialogue " + std::string(wt::EnumName(dialogue)) + " Not Found!");
        return false;
    }
    object->SetActive(setActive);
    return true;
}

void UIManager::Reflect(wt::TypeBuilder<UIManager>& t) {
    t.Field("header", &UIManager::header)
        .Field("mainmenuPanel", &UIManager::mainmenuPanel)
        .Field("inventoryPanel", &UIManager::inventoryPanel)
        .Field("storePanel", &UIManager::storePanel)
        .Field("dailyRewardPanel", &UIManager::dailyRewardPanel)
        .Field("rewardedVideoAdPopup", &UIManager::rewardedVideoAdPopup)
        .Field("dialogues", &UIManager::dialogues)
        .Field("garage", &UIManager::garage)
        .Field("rewardAdWait", &UIManager::rewardAdWait)
        .Method("OpenRandomIAP_Popup", &UIManager::OpenRandomIAP_Popup);
}

// Set in Awake because ThemeUI::Start already looks the instance up.
void UIManager::Awake() { instance = this; }

void UIManager::OnEnable() {
    TessaroSDK::Instance()->HideBanner();
    GameSettings* settings = GameSettings::Instance();
    if (SoundManager::instance && settings) SoundManager::instance->PlayMusic(settings->SoundClips().menuMusic);
}

void UIManager::Start() {
    // Clears what the last gameplay session left in the shared settings before a new one is
    // chosen.
    if (GameSettings* settings = GameSettings::Instance()) settings->GameplayVariables().ResetVariablesAfterEachGPSession();
    // The flag lives on the loading screen, not here, so a later UIManager that meets the same
    // LoadingUI does not show the ad again.
    if (LoadingUI::instance && !LoadingUI::instance->appOpenShown) {
        TessaroSDK::Instance()->ShowAppOpenAd();
        LoadingUI::instance->appOpenShown = true;
    }
    // The hook holds a reference, not a bare `this`, and tests it on each call, so a back press
    // after this object is gone does nothing.
    wt::ButtonNavigator::SetBackHook([self = wt::Ref<UIManager>(this)](wt::ButtonNavigator&) {
        if (self) self->OnBack();
    });
    OpenDevelopmentMenus();
}

void UIManager::OpenDevelopmentMenus() {
    const char* wanted = std::getenv("WASHTOWN_MENU");
    if (!wt::Application::isDevelopmentBuild() || !wanted) return;
    // Steps run in the order written, so "Inventory,Cars" opens the inventory before picking its
    // vehicle category. Names must match exactly; a space after the comma makes a step match
    // nothing.
    std::stringstream steps(wanted);
    for (std::string step; std::getline(steps, step, ',');) {
        if (step == "Inventory" && mainmenuPanel) mainmenuPanel->OpenInventory();
        else if (step == "Cars" && inventoryPanel) inventoryPanel->OnClickVehicleCategoryButton();
        else if (step == "Store" && mainmenuPanel) mainmenuPanel->OnClickStoreButton();
        // Each step is also compared with the dialog names, so a dialog can open on top of a
        // panel.
        for (const auto& [name, dialogue] : EnumEntries(Enums::MenuDialogues{}))
            if (name == step) SetActiveDialogue(dialogue, true);
    }
}

void UIManager::OnDestroy() { wt::ButtonNavigator::SetBackHook({}); }

// Tries the inventory, then the store, then the exit question. A panel shown without a back button
// set falls through to the next choice.
void UIManager::OnBack() {
    // Each panel's own back button, so back by key logs and sounds as a tap does.
    if (IsInventoryActive() && inventoryPanel->button_Back) inventoryPanel->button_Back->Press();
    else if (storePanel && storePanel->gameObject().activeSelf() && storePanel->button_Back) storePanel->button_Back->Press();
    else if (header) header->OnClickExitButton();
}

wt::GameObject* UIManager::GetMenu(Enums::Menus menu) const {
    switch (menu) {
        case Enums::Menus::MainMenu: return ObjectOf(mainmenuPanel.get());
        case Enums::Menus::Inventory: return ObjectOf(inventoryPanel.get());
        case Enums::Menus::Store: return ObjectOf(storePanel.get());
    }
    return nullptr;
}

// The garage is switched before the panel is looked up, so it changes even when the panel is
// missing and only an error is logged.
void UIManager::SetActiveMenu(Enums::Menus menu, bool setActive) {
    // The garage follows the menu named, whether it is shown or hidden: callers show the wanted menu last.
    if (garage) {
        // Showing the inventory and then hiding the main menu would leave the garage off; hiding
        // the main menu first leaves it on.
        if (menu == Enums::Menus::Inventory) garage->SetActive(true);
        else if (menu == Enums::Menus::Store || menu == Enums::Menus::MainMenu) garage->SetActive(false);
    }
    wt::GameObject* panel = GetMenu(menu);
    if (!panel) {
        wt::Log::Error("Menu " + std::string(wt::EnumName(menu)) + " Not Found!");
        return;
    }
    panel->SetActive(setActive);
}

// Reads the panel's own active flag, and a missing panel counts as not shown.
bool UIManager::IsInventoryActive() const {
    const wt::GameObject* inventory = GetMenu(Enums::Menus::Inventory);
    return inventory && inventory->activeSelf();
}

// A draw that does not fit falls through to the vehicles offer. Draw 2 with all weapons owned
// gives vehicles if those are still locked; draw 3 with vehicles owned gives none, even if weapons
// are locked. Owning everything rules out all three.
std::optional<Enums::MenuDialogues> UIManager::RandomOfferFor(int draw) {
    const bool everything = MyIAPManager::UnlockedEverything();
    if (draw == 1 && !everything) return Enums::MenuDialogues::UnlockEverything;
    if (draw == 2 && !everything && !MyIAPManager::UnlockedAllWeapons()) return Enums::MenuDialogues::UnlockAllWeapons;
    if (!everything && !MyIAPManager::UnlockedAllVechiles()) return Enums::MenuDialogues::UnlockAllVehicles;
    return std::nullopt;
}

void UIManager::OpenRandomIAP_Popup() {
    // The upper bound 4 is exclusive, so the draws are 1, 2 and 3. No offer means no dialog.
    if (const auto offer = RandomOfferFor(wt::Random::Range(1, 4))) SetActiveDialogue(*offer, true);
}

// The action is moved into the popup; when the popup is missing it is dropped without being run.
void UIManager::OpenRewardedVideoAdPopup(std::function<void()> action) {
    if (!rewardedVideoAdPopup) {
        wt::Log::Error("Rewarded video ad popup not found");
        return;
    }
    rewardedVideoAdPopup->Open(std::move(action));
}

void UIManager::MoveCoinUIElement(wt::RectTransform& elementToMove, wt::RectTransform& targetPosition) {
    // The references become Refs because the routine goes on after this call returns, when either
    // element may be destroyed.
    StartRoutine(C_MoveUIElement(wt::Ref<wt::RectTransform>(&elementToMove), wt::Ref<wt::RectTransform>(&targetPosition)));
}

// Takes one MoveCoinStep a frame and ends when that returns false or either element is gone.
wt::Routine UIManager::C_MoveUIElement(wt::Ref<wt::RectTransform> elementToMove, wt::Ref<wt::RectTransform> targetPosition) {
    while (elementToMove && targetPosition && MoveCoinStep(*elementToMove, *targetPosition)) co_await wt::NextFrame{};
}

}  // namespace washtown
