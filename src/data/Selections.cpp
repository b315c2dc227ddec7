/*
 * Binds the player's level, vehicle and weapon choices to their data names. Selections is the
 * registered record, and each choice is a nested record with its own Reflect.
 */
#include "data/Selections.h"

#include "platform/assets/RecordTypes.h"
#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_RECORD(Selections);

// `taskInfo` is left out because it refers to a mission in a live scene, so only the two numbers
// come from data.
void LevelSelection::Reflect(wt::RecordBuilder<LevelSelection>& r) {
    r.Field("themeNo", &LevelSelection::themeNo).Field("taskNo", &LevelSelection::taskNo);

}

void VehicleSelection::Reflect(wt::RecordBuilder<VehicleSelection>& r) { r.Field("vehicleID", &VehicleSelection::vehicleID); }

void WeaponSelection::Reflect(wt::RecordBuilder<WeaponSelection>& r) { r.Field("weaponID", &WeaponSelection::weaponID); }

void Selections::Reflect(wt::RecordBuilder<Selections>& r) {
    r.Field("levelSelection", &Selections::levelSelection)
        .Field("vehicleSelection", &Selections::vehicleSelection)
        .Field("weaponSelection", &Selections::weaponSelection);

}

}  // namespace washtown
