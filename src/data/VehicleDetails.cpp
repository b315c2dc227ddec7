/*
 * Supplies what is particular to vehicles in the catalog: the key of the bought flag, the bundle
 * test, the stat fractions and the asset check. The check hands the stat table to the shared
 * catalog rules, which test format first and values second.
 */
#include "data/VehicleDetails.h"

#include "data/CatalogRules.h"
#include "data/PlayerPrefKeys.h"
#include "platform/assets/AssetCodec.h"
#include "platform/assets/RecordTypes.h"
#include "platform/engine/Reflection.h"
#include "purchases/MyIAPManager.h"

namespace washtown {

namespace {
// Pairs each stat's data name with a pointer to its member, so the shared check can read the value
// and name the field in a fault. A new stat goes unchecked until it is added here.
const std::pair<const char*, float VehicleInfo::*> kStats[] = {
    {"tank", &VehicleInfo::tank}, {"speed", &VehicleInfo::speed}, {"acceleration", &VehicleInfo::acceleration}};

std::vector<std::string> Validate(const std::string& path) { return ValidateCatalog<VehicleDetails>(path, kStats); }

[[maybe_unused]] const bool registered = wt::RecordTypes::Add("VehicleDetails", typeid(VehicleDetails), &Validate);
}  // namespace

// For id 2 this gives "Vehicle_2".
std::string VehicleKind::Key(int id) { return PlayerPrefKeys::Vehicle(id); }
bool VehicleKind::BundleOwned() { return MyIAPManager::UnlockedAllVechiles(); }

void VehicleInfo::Reflect(wt::RecordBuilder<VehicleInfo>& r) {
    ReflectItem(r);
    r.Field("tank", &VehicleInfo::tank).Field("speed", &VehicleInfo::speed).Field("acceleration", &VehicleInfo::acceleration);
}

// A fraction, not a percentage: a tank of 50 gives 50 / 100 = 0.5. Nothing is clamped, so a stat
// of 120 would give 1.2.
float VehicleInfo::TankPercentage() const { return tank / VehicleDetails::Max_Tank; }
float VehicleInfo::SpeedPrecentage() const { return speed / VehicleDetails::Max_Speed; }
float VehicleInfo::AccelerationPercentage() const { return acceleration / VehicleDetails::Max_Acceleration; }

void VehicleDetails::Reflect(wt::RecordBuilder<VehicleDetails>& r) { r.Field("details", &VehicleDetails::details); }

}  // namespace washtown
