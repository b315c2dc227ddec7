/*
 * Slides stat bars from their current fill to new percentages. A setter stops the running slides,
 * then Slide starts one routine per bar, and C_SetSpecItem moves that bar a little each frame
 * until it reaches its target.
 */
#include "ui/menus/SpecificationPanelUI.h"

#include <algorithm>

#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_COMPONENT(SpecificationPanelUI);

void SpecificationPanelUI::Reflect(wt::TypeBuilder<SpecificationPanelUI>& t) {
    t.Field("specs_Tank", &SpecificationPanelUI::specs_Tank)
        .Field("specs_Speed", &SpecificationPanelUI::specs_Speed)
        .Field("specs_Acceleration", &SpecificationPanelUI::specs_Acceleration)
        .Field("specs_Pressure", &SpecificationPanelUI::specs_Pressure)
        .Field("specs_Accuracy", &SpecificationPanelUI::specs_Accuracy)
        .Field("specs_Angle", &SpecificationPanelUI::specs_Angle)
        .Field("specs_Time", &SpecificationPanelUI::specs_Time)
        .Field("specs_Stability", &SpecificationPanelUI::specs_Stability)
        .Field("sliderSpeed", &SpecificationPanelUI::sliderSpeed);
}

// Starts from the fill now on screen, so an interrupted bar carries on without a jump. A missing
// bar or image is skipped.
void SpecificationPanelUI::Slide(const wt::Ref<SpecificationItemUI>& specItem, float to) {
    if (!specItem || !specItem->image_Fill) return;
    StartRoutine(C_SetSpecItem(specItem, specItem->image_Fill->fillAmount, to));
}

void SpecificationPanelUI::SetVehicleSpecs(const VehicleInfo& info, int) {
    // Stop first: an older routine still running would pull the same fill toward its old target.
    StopAllRoutines();
    Slide(specs_Tank, info.TankPercentage());
    Slide(specs_Speed, info.SpeedPrecentage());
    Slide(specs_Acceleration, info.AccelerationPercentage());
}

void SpecificationPanelUI::SetWeaponSpecs(const WeaponInfo& info, int) {
    // An inactive panel keeps its bars and routines as they are.
    if (!gameObject().activeSelf()) return;
    StopAllRoutines();
    Slide(specs_Pressure, info.PressurePrecentage());
    Slide(specs_Accuracy, info.AccuracyPercentage());
    Slide(specs_Angle, info.AnglePrecentage());
    Slide(specs_Time, info.TimePercentage());
    Slide(specs_Stability, info.StabilityPercentage());
}

// The reference is taken by value because the routine outlives the call that started it.
wt::Routine SpecificationPanelUI::C_SetSpecItem(wt::Ref<SpecificationItemUI> specItem, float from, float to) {
    if (!specItem || !specItem->image_Fill) co_return;
    specItem->image_Fill->fillAmount = from;
    // The references are tested again after each wait, since the bar may be gone by the next
    // frame.
    while (specItem && specItem->image_Fill && specItem->image_Fill->fillAmount != to) {
        wt::Image& fill = *specItem->image_Fill;
        const float step = sliderSpeed * wt::Time::deltaTime();
        // min and max land exactly on the target, which lets the != test end. At speed 10 and a
        // 0.02 s frame the step is 0.2: 0.1 to 0.4 goes 0.3, then 0.4.
        fill.fillAmount = fill.fillAmount < to ? std::min(to, fill.fillAmount + step) : std::max(to, fill.fillAmount - step);
        co_await wt::NextFrame{};
    }
}

}  // namespace washtown
