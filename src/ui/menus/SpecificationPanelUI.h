#pragma once
#include "data/VehicleDetails.h"
#include "data/WeaponsDetails.h"
#include "platform/engine/Engine.h"
#include "ui/menus/SpecificationItemUI.h"

namespace washtown {

// An item's stats as bars that slide to their values; browsing on restarts
// them from wherever they stand.
class SpecificationPanelUI : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<SpecificationPanelUI>& t);

    wt::Ref<SpecificationItemUI> specs_Tank;
    wt::Ref<SpecificationItemUI> specs_Speed;
    wt::Ref<SpecificationItemUI> specs_Acceleration;
    wt::Ref<SpecificationItemUI> specs_Pressure;
    wt::Ref<SpecificationItemUI> specs_Accuracy;
    wt::Ref<SpecificationItemUI> specs_Angle;
    wt::Ref<SpecificationItemUI> specs_Time;
    wt::Ref<SpecificationItemUI> specs_Stability;
    float sliderSpeed = 10.0f;  // fill a second

    // `index` is the item's place in its catalog; the bars do not need it.
    void SetVehicleSpecs(const VehicleInfo& info, int index);
    void SetWeaponSpecs(const WeaponInfo& info, int index);
    wt::Routine C_SetSpecItem(wt::Ref<SpecificationItemUI> specItem, float from, float to);

private:
    void Slide(const wt::Ref<SpecificationItemUI>& specItem, float to);
};

}  // namespace washtown
