/*
 * Lets the player browse washers and cars, buy locked ones with coins and choose the pair to play
 * with. Each opening starts on the washers; a category handler sets up the labels and arrows, and
 * PreviewWeapon or PreviewVehicle shows the current item. Each preview sets its own previewing
 * index and puts the other at -1, and that pair tells the buy and select buttons which list they
 * act on. Selecting a washer moves on to the cars, and selecting a car loads the level.
 */
#include "ui/menus/InventoryUI.h"

#include "ads/TessaroSDK.h"
#include "data/GameSettings.h"
#include "data/VirtualCurrency.h"
#include "platform/engine/Reflection.h"
#include "platform/packages/tween/TweenAnimation.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneManager.h"
#include "ui/menus/LoadingUI.h"
#include "ui/menus/MenuActions.h"
#include "ui/menus/NotEnoughCoinsUI.h"
#include "ui/menus/SpecificationPanelUI.h"
#include "ui/menus/UIManager.h"

namespace washtown {

WT_REGISTER_COMPONENT(InventoryUI);

namespace Events = AnalyticsEvents::Inventory;

namespace {
// These helpers skip a control that the scene leaves unset, so the callers need no checks of their
// own.
void SetShown(const wt::Ref<wt::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}
void SetShown(const wt::Ref<SpecificationPanelUI>& panel, bool shown) {
    if (panel) panel->gameObject().SetActive(shown);
}
void SetText(const wt::Ref<wt::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
// Without a coin store the balance counts as 0, so a locked item with a price counts as too dear.
int Balance() {
    return VirtualCurrency::instance ? VirtualCurrency::instance->GetCurrency(Enums::CurrencyType::Coin) : 0;
}
}  // namespace

void InventoryUI::Reflect(wt::TypeBuilder<InventoryUI>& t) {
    t.Field("weaponsContainer", &InventoryUI::weaponsContainer)
        .Field("vehiclesContainer", &InventoryUI::vehiclesContainer)
        .Field("image_ModelPreview", &InventoryUI::image_ModelPreview)
        .Field("text_SelectWeaponButtonText", &InventoryUI::text_SelectWeaponButtonText)
        .Field("text_SelectVehicleButtonText", &InventoryUI::text_SelectVehicleButtonText)
        .Field("text_ModelInfoTitle", &InventoryUI::text_ModelInfoTitle)
        .Field("text_ModelInfoPrice", &InventoryUI::text_ModelInfoPrice)
        .Field("text_ModelInfoName", &InventoryUI::text_ModelInfoName)
        .Field("button_Back", &InventoryUI::button_Back)
        .Field("button_SelectWeapon", &InventoryUI::button_SelectWeapon)
        .Field("button_SelectVehicle", &InventoryUI::button_SelectVehicle)
        .Field("button_NextWeapon", &InventoryUI::button_NextWeapon)
        .Field("button_PreviousWeapon", &InventoryUI::button_PreviousWeapon)
        .Field("button_NextVehicle", &InventoryUI::button_NextVehicle)
        .Field("button_PreviousVehicle", &InventoryUI::button_PreviousVehicle)
        .Field("button_Buy", &InventoryUI::button_Buy)
        .Field("button_Select", &InventoryUI::button_Select)
        .Field("button_Ad_FreeCoin", &InventoryUI::button_Ad_FreeCoin)
        .Field("categoryButtonSelectedColor", &InventoryUI::categoryButtonSelectedColor)
        .Field("categoryButtonUnSelectedColor", &InventoryUI::categoryButtonUnSelectedColor)
        .Field("weaponSpecifications", &InventoryUI::weaponSpecifications)
        .Field("vehicleSpecifications", &InventoryUI::vehicleSpecifications)
        .Field("currentWeaponIndex", &InventoryUI::currentWeaponIndex)
        .Field("currentVehicleIndex", &InventoryUI::currentVehicleIndex)
        .Method("OnClickBuyButton", &InventoryUI::OnClickBuyButton)
        .Method("OnClickSelectButton", &InventoryUI::OnClickSelectButton);
}

void InventoryUI::OnEnable() {
    wt::TweenAnimation::PlayAll(gameObject());
    // Always on the washers, all of it: the stat bars, arrows and select label of the cars would not fit a washer.
    ShowWasherCategory();
    MenuActions::LogEvent(Events::Open);
}

void InventoryUI::OnDisable() { wt::TweenAnimation::RewindAll(gameObject()); }

// Keeps the connection in listeners_ so that it lasts as long as this component. The handler is a
// member function pointer, which lets Start wire every button the same way.
void InventoryUI::Listen(const wt::Ref<wt::Button>& button, void (InventoryUI::*handler)()) {
    if (button) listeners_.push_back(button->onClick.AddListener([this, handler] { (this->*handler)(); }));
}

void InventoryUI::Start() {
    Listen(button_Back, &InventoryUI::OnClickBackButton);
    Listen(button_SelectWeapon, &InventoryUI::OnClickWeaponsCategoryButton);
    Listen(button_SelectVehicle, &InventoryUI::OnClickVehicleCategoryButton);
    Listen(button_NextVehicle, &InventoryUI::OnClickNextVehicleButton);
    Listen(button_PreviousVehicle, &InventoryUI::OnClickPreviousVehicleButton);
    Listen(button_NextWeapon, &InventoryUI::OnClickNextWeaponButton);
    Listen(button_PreviousWeapon, &InventoryUI::OnClickPreviousWeaponButton);
    Listen(button_Buy, &InventoryUI::OnClickBuyButton);
    Listen(button_Select, &InventoryUI::OnClickSelectButton);
    Listen(button_Ad_FreeCoin, &InventoryUI::OnClickAdFreeCoinsButton);
    // Kept so that ShowNotEnoughCoins can tell whether the dialogue exists; it is opened through
    // UIManager.
    if (UIManager::instance) notEnoughCoins = UIManager::instance->dialogues.notEnoughCoinsPanel;
}

// One flag colours both labels, so exactly one category looks selected.
void InventoryUI::ColourCategoryLabels(bool washers) {
    if (text_SelectWeaponButtonText) text_SelectWeaponButtonText->color = washers ? categoryButtonSelectedColor : categoryButtonUnSelectedColor;
    if (text_SelectVehicleButtonText) text_SelectVehicleButtonText->color = washers ? categoryButtonUnSelectedColor : categoryButtonSelectedColor;
}

void InventoryUI::SetSelectLabel(const char* label) {
    // The label is expected on the button's first child; front() on an empty list would be
    // undefined, hence the check.
    if (!button_Select || button_Select->transform().children().empty()) return;
    if (auto* text = button_Select->transform().children().front()->gameObject().GetComponent<wt::Text>()) text->SetText(label);
}

void InventoryUI::OnClickBackButton() {
    MenuActions::LogEvent(Events::BackClick);
    MenuActions::PlayClick();
    if (UIManager::instance) UIManager::instance->SetActiveMenu(Enums::Menus::MainMenu, true);
    gameObject().SetActive(false);
}

void InventoryUI::OnClickWeaponsCategoryButton() {
    MenuActions::LogEvent(Events::GunClick);
    MenuActions::PlayClick();
    ShowWasherCategory();
}

void InventoryUI::OnClickVehicleCategoryButton() {
    MenuActions::LogEvent(Events::CarClick);
    MenuActions::PlayClick();
    ShowVehicleCategory();
}

// Only the cars' arrows are hidden here. PreviewWeapon decides on the washers' own arrows, as they
// depend on the place in the list.
void InventoryUI::ShowWasherCategory() {
    SetText(text_ModelInfoTitle, "SELECT GUN");
    ColourCategoryLabels(true);
    SetShown(weaponSpecifications, true);
    SetShown(vehicleSpecifications, false);
    SetShown(button_NextVehicle, false);
    SetShown(button_PreviousVehicle, false);
    if (GameSettings* settings = GameSettings::Instance()) PreviewWeapon(settings->WeaponsDetails().details);
    // A chosen washer leads on to the cars and not into the game, so the button reads NEXT here
    // and SELECT for the cars.
    SetSelectLabel("NEXT");
}

// The mirror of ShowWasherCategory: it hides the washers' arrows and leaves the cars' arrows to
// PreviewVehicle.
void InventoryUI::ShowVehicleCategory() {
    SetText(text_ModelInfoTitle, "SELECT CAR");
    ColourCategoryLabels(false);
    SetShown(weaponSpecifications, false);
    SetShown(vehicleSpecifications, true);
    SetShown(button_NextWeapon, false);
    SetShown(button_PreviousWeapon, false);
    if (GameSettings* settings = GameSettings::Instance()) PreviewVehicle(settings->VehicleDetails().details);
    SetSelectLabel("SELECT");
}

// Shared by both lists. The index comes in by reference, so the member that belongs to the list
// moves and the preview called afterwards reads the new value.
template <class Info>
void InventoryUI::Browse(std::vector<Info>& list, int& index, int step, void (InventoryUI::*preview)(std::vector<Info>&)) {
    MenuActions::PlayClick();
    const int next = index + step;
    // The list does not wrap. At index 0 a step of -1 gives -1, and with three items a step from 2
    // gives 3; both leave the item as it is.
    if (next < 0 || next >= static_cast<int>(list.size())) return;
    index = next;
    (this->*preview)(list);
}

void InventoryUI::OnClickNextVehicleButton() { BrowseVehicles(1); }
void InventoryUI::OnClickPreviousVehicleButton() { BrowseVehicles(-1); }
void InventoryUI::OnClickNextWeaponButton() { BrowseWashers(1); }
void InventoryUI::OnClickPreviousWeaponButton() { BrowseWashers(-1); }

void InventoryUI::BrowseVehicles(int step) {
    if (GameSettings* settings = GameSettings::Instance())
        Browse(settings->VehicleDetails().details, currentVehicleIndex, step, &InventoryUI::PreviewVehicle);
}

void InventoryUI::BrowseWashers(int step) {
    if (GameSettings* settings = GameSettings::Instance())
        Browse(settings->WeaponsDetails().details, currentWeaponIndex, step, &InventoryUI::PreviewWeapon);
}

void InventoryUI::PreviewWeapon(std::vector<WeaponInfo>& list) {
    // Also guards the clamp below, whose upper bound would be -1 for an empty list and so lie
    // under its lower one.
    if (list.empty()) return;
    SetText(text_ModelInfoTitle, "SELECT GUN");
    // The index is a reflected field, so the scene can set it beyond the list: 7 with three items
    // becomes 2.
    currentWeaponIndex = std::clamp(currentWeaponIndex, 0, static_cast<int>(list.size()) - 1);
    // A reference and not a copy, so the specification panel is given the settings' own entry.
    WeaponInfo& item = list[static_cast<std::size_t>(currentWeaponIndex)];
    if (weaponSpecifications) weaponSpecifications->SetWeaponSpecs(item, currentWeaponIndex);
    // Both indices are set before UpdateModelInfo, which looks at them to choose the container for
    // the model.
    currentPreviewingWeapon = currentWeaponIndex;
    currentPreviewingVehicle = -1;
    UpdateModelInfo(item.name, item.price, item.Unlocked(), item.unlockedByDefault, item.sprite, item.modelPrefab);
    // With three items the first shows only the next arrow, the second both and the third only the
    // previous one. A single item shows neither.
    SetShown(button_NextWeapon, currentWeaponIndex + 1 != static_cast<int>(list.size()));
    SetShown(button_PreviousWeapon, currentWeaponIndex > 0);
}

// Works like PreviewWeapon on the cars' list, with its own index and arrows.
void InventoryUI::PreviewVehicle(std::vector<VehicleInfo>& list) {
    if (list.empty()) return;
    SetText(text_ModelInfoTitle, "SELECT CAR");
    currentVehicleIndex = std::clamp(currentVehicleIndex, 0, static_cast<int>(list.size()) - 1);
    VehicleInfo& item = list[static_cast<std::size_t>(currentVehicleIndex)];
    if (vehicleSpecifications) vehicleSpecifications->SetVehicleSpecs(item, currentVehicleIndex);
    // A value of 0 or more here makes the buy, select and model code take the car's side; they
    // test it before the washer's index.
    currentPreviewingVehicle = currentVehicleIndex;
    currentPreviewingWeapon = -1;
    UpdateModelInfo(item.name, item.price, item.Unlocked(), item.unlockedByDefault, item.sprite, item.modelPrefab);
    SetShown(button_NextVehicle, currentVehicleIndex + 1 != static_cast<int>(list.size()));
    SetShown(button_PreviousVehicle, currentVehicleIndex > 0);
}

// Shows one item of either kind. The callers pass plain values, so washers and cars share the same
// texts, buttons and model preview.
void InventoryUI::UpdateModelInfo(const std::string& name, int price, bool unlock, bool unlockedByDefault,
                                  const std::shared_ptr<wt::Texture>& sprite, const std::shared_ptr<wt::Prefab>& modelPrefab) {
    SetText(text_ModelInfoName, name);
    SetText(text_ModelInfoPrice, std::to_string(price));
    SetShown(button_Buy, !unlock);
    SetShown(button_Select, unlock || unlockedByDefault);
    if (image_ModelPreview) {
        image_ModelPreview->sprite = sprite;
        image_ModelPreview->SetEnabled(sprite != nullptr);  // no picture, no blank box
    }
    // Free coins are offered only when they would help: at a price of 500 the button shows with
    // 300 coins, but not with 500 or once the item is unlocked.
    SetShown(button_Ad_FreeCoin, !unlock && Balance() < price);
    // The previous model goes first, otherwise each step through the list would leave one more in
    // the container. Clearing the reference also covers an item without a prefab, which then shows
    // no model.
    if (previewing3DModel) gameObject().world().Destroy(*previewing3DModel);
    previewing3DModel = {};
    wt::GameObject* container = (currentPreviewingVehicle >= 0 ? vehiclesContainer : weaponsContainer).get();
    if (modelPrefab && container) previewing3DModel = wt::Ref<wt::GameObject>(wt::Instantiate(*modelPrefab, &container->transform()));
}

// Returns false with nothing changed when the coins do not suffice or there is no coin store, and
// the caller then opens the dialogue. A balance equal to the price is enough.
template <class Info>
bool InventoryUI::BuyWithCoins(Info& item, const AnalyticsEventName& unlocked) {
    VirtualCurrency* coins = VirtualCurrency::instance.get();
    if (!coins || coins->GetCurrency(Enums::CurrencyType::Coin) < item.price) return false;
    coins->SpendCurrency(Enums::CurrencyType::Coin, item.price);
    MenuActions::LogEvent(unlocked, item.id);
    // The item is a reference into the settings' list, so the unlock reaches the stored entry and
    // a later preview finds it unlocked.
    item.UnLock();
    // The buttons are switched by hand because the preview is not run again after a purchase,
    // which also leaves the 3D model in place.
    SetShown(button_Buy, false);
    SetShown(button_Select, true);
    SetShown(button_Ad_FreeCoin, false);
    return true;
}

void InventoryUI::OnClickBuyButton() {
    MenuActions::PlayClick();
    GameSettings* settings = GameSettings::Instance();
    if (!settings) return;
    // The previews keep at most one of the two indices at 0 or above, so a purchase acts on the
    // item being shown. The index was clamped to its list there.
    if (currentPreviewingVehicle >= 0) {
        auto& list = settings->VehicleDetails().details;
        if (BuyWithCoins(list[static_cast<std::size_t>(currentPreviewingVehicle)], Events::UnlockedCar)) return;
    } else if (currentPreviewingWeapon >= 0) {
        auto& list = settings->WeaponsDetails().details;
        if (BuyWithCoins(list[static_cast<std::size_t>(currentPreviewingWeapon)], Events::UnlockedGun)) return;
    } else {
        // With nothing previewed there is nothing to buy, and the dialogue must not open.
        return;
    }
    ShowNotEnoughCoins();
}

void InventoryUI::ShowNotEnoughCoins() {
    if (!notEnoughCoins) {
        wt::Log::Error("Not enough cash not found");
        return;
    }
    if (UIManager* menus = UIManager::instance.get()) {
        // The garage is switched off before the dialogue opens over the inventory.
        if (menus->garage) menus->garage->SetActive(false);
        menus->SetActiveDialogue(Enums::MenuDialogues::NotEnoughCoins, true);
    }
}

// Runs as a routine because the car's branch has to wait for a frame and for the ad.
void InventoryUI::OnClickSelectButton() { StartRoutine(C_OnClickSelectButton()); }

void InventoryUI::OnClickAdFreeCoinsButton() {
    MenuActions::LogEvent(Events::FreeCashClick);
    if (!UIManager::instance) return;
    // The grant is handed to the popup as a callback; no coins are added here.
    UIManager::instance->OpenRewardedVideoAdPopup(MenuActions::AddFreeCoins);
}

// A washer only stores its id and moves on to the cars. A car stores its id and then goes through
// the loading screen and the interstitial to the level.
wt::Routine InventoryUI::C_OnClickSelectButton() {
    MenuActions::PlayClick();
    GameSettings* settings = GameSettings::Instance();
    if (!settings) co_return;
    // Taken by reference, so the ids below are written into the settings' own selections.
    Selections& selections = settings->Selections();
    if (currentPreviewingVehicle >= 0) {
        selections.vehicleSelection.vehicleID = settings->VehicleDetails().details[static_cast<std::size_t>(currentPreviewingVehicle)].id;
        if (LoadingUI::instance) LoadingUI::instance->ActivateLoadingScreen();
        // Gives the loading screen a frame to appear before the ad is requested.
        co_await wt::NextFrame{};
        TessaroSDK::Instance()->ShowInterstitial();
        co_await wt::WaitForSeconds{kInterstitialSeconds};
        // The scene's name is put together from the chosen theme: a themeNo of 2 gives "GamePlay
        // Theme 2". A scene with that exact name has to exist for each theme.
        const std::string scene = "GamePlay Theme " + std::to_string(selections.levelSelection.themeNo);
        if (LoadingUI::instance) LoadingUI::instance->LoadScene(scene, false, "Loading...");
        else wt::SceneManager::Of(gameObject().world()).LoadSceneAsync(scene);
    } else if (currentPreviewingWeapon >= 0) {
        selections.weaponSelection.weaponID = settings->WeaponsDetails().details[static_cast<std::size_t>(currentPreviewingWeapon)].id;
        // Goes through the button's event, so the switch to the cars takes the same path as a tap,
        // with its log entry and click sound.
        if (button_SelectVehicle) button_SelectVehicle->onClick.Invoke();
    }
}

}  // namespace washtown
