/*
 * Keeps the state and declares the handlers for two parallel catalogs, weapons (also called
 * washers here) and vehicles. Both categories have their own buttons, container, specification
 * panel and indexes, while the model image, info texts and buy button are single members that
 * serve either one. The two preview methods share one shape, so the Browse template can take a
 * catalog, an index, a step and the preview method to call.
 */
#pragma once
#include <string>
#include <vector>

#include "analytics/AnalyticsEventNames.h"
#include "data/VehicleDetails.h"
#include "data/WeaponsDetails.h"
#include "platform/engine/Color.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace washtown {

// Forward declarations are enough for the Ref members below; a source file that calls into either
// panel needs its full header.
class NotEnoughCoinsUI;
class SpecificationPanelUI;

// The inventory panel: browse the washers, then the vehicles, one at a time
// with the model turning in the garage; buy with coins; select a washer
// ("NEXT") and a vehicle ("SELECT") to start the chosen theme.
class InventoryUI : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<InventoryUI>& t);

    static constexpr float kInterstitialSeconds = 2.0f;

    wt::Ref<wt::GameObject> previewing3DModel;
    // Indexes into the catalogs, -1 for none; the catalog entries are re-read through the settings.
    int currentPreviewingWeapon = -1;
    int currentPreviewingVehicle = -1;
    wt::Ref<NotEnoughCoinsUI> notEnoughCoins;
    wt::Ref<wt::GameObject> weaponsContainer;
    wt::Ref<wt::GameObject> vehiclesContainer;
    wt::Ref<wt::Image> image_ModelPreview;
    wt::Ref<wt::Text> text_SelectWeaponButtonText;
    wt::Ref<wt::Text> text_SelectVehicleButtonText;
    wt::Ref<wt::Text> text_ModelInfoTitle;
    wt::Ref<wt::Text> text_ModelInfoPrice;
    wt::Ref<wt::Text> text_ModelInfoName;
    wt::Ref<wt::Button> button_Back;
    wt::Ref<wt::Button> button_SelectWeapon;
    wt::Ref<wt::Button> button_SelectVehicle;
    wt::Ref<wt::Button> button_NextWeapon;
    wt::Ref<wt::Button> button_PreviousWeapon;
    wt::Ref<wt::Button> button_NextVehicle;
    wt::Ref<wt::Button> button_PreviousVehicle;
    wt::Ref<wt::Button> button_Buy;
    wt::Ref<wt::Button> button_Select;
    wt::Ref<wt::Button> button_Ad_FreeCoin;
    wt::Color categoryButtonSelectedColor{1.0f, 0.84f, 0.2f, 1.0f};
    wt::Color categoryButtonUnSelectedColor{0.75f, 0.8f, 0.88f, 1.0f};
    wt::Ref<SpecificationPanelUI> weaponSpecifications;
    wt::Ref<SpecificationPanelUI> vehicleSpecifications;
    // These start at 0, the first catalog entry, while the previewing indexes start at -1, so
    // nothing counts as previewed until one is set.
    int currentWeaponIndex = 0;
    int currentVehicleIndex = 0;

    void OnClickBackButton();
    void OnClickWeaponsCategoryButton();
    void OnClickVehicleCategoryButton();
    void OnClickNextVehicleButton();
    void OnClickPreviousVehicleButton();
    void OnClickNextWeaponButton();
    void OnClickPreviousWeaponButton();
    void OnClickBuyButton();
    void OnClickSelectButton();
    void OnClickAdFreeCoinsButton();

    // Fits Browse's preview parameter with Info = WeaponInfo. The list is a non-const reference,
    // so a change made through it reaches the caller's entries and not a copy.
    void PreviewWeapon(std::vector<WeaponInfo>& list);
    void PreviewVehicle(std::vector<VehicleInfo>& list);
    void UpdateModelInfo(const std::string& name, int price, bool unlock, bool unlockedByDefault,
                         const std::shared_ptr<wt::Texture>& sprite, const std::shared_ptr<wt::Prefab>& modelPrefab);
    wt::Routine C_OnClickSelectButton();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Listen(const wt::Ref<wt::Button>& button, void (InventoryUI::*handler)());
    void ShowWasherCategory();
    void ShowVehicleCategory();
    // Info is deduced from the list and from the preview pointer, and the two must agree: a
    // WeaponInfo list passed with PreviewVehicle does not compile. The index is a reference, so a
    // step can be written back to the caller's variable.
    template <class Info>
    void Browse(std::vector<Info>& list, int& index, int step, void (InventoryUI::*preview)(std::vector<Info>&));
    void BrowseVehicles(int step);
    void BrowseWashers(int step);
    void ColourCategoryLabels(bool washers);
    void SetSelectLabel(const char* label);
    // Spends the price when the balance covers it; false otherwise.
    template <class Info>
    bool BuyWithCoins(Info& item, const AnalyticsEventName& unlocked);
    void ShowNotEnoughCoins();

    std::vector<wt::ScopedConnection> listeners_;
};

}  // namespace washtown
