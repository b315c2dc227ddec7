/*
 * Rounds the vehicle's speed to whole km/h each update and rewrites the label only when that
 * number changes; shown_ starts at -1, so a standing vehicle still gets its first "0 km/h".
 */
#include "platform/vehicle/Speedometer.h"

#include <cmath>

#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"

namespace wt {

WT_REGISTER_COMPONENT(Speedometer);

void Speedometer::Reflect(TypeBuilder<Speedometer>& t) { t.Field("vehicle", &Speedometer::vehicle); }

void Speedometer::Update() {
    auto* label = GetComponent<Text>();
    if (!vehicle || !label) return;
    const int kmh = static_cast<int>(std::lround(vehicle->speed()));
    if (kmh == shown_) return;
    shown_ = kmh;
    label->SetText(std::to_string(kmh) + " km/h");
}

}  // namespace wt
