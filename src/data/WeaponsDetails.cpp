/*
 * Describes the washers' records to the asset system and hooks the catalog up to its validation.
 * During static initialization the catalog type is registered with a validator, which passes the
 * stat table to the catalog rules shared through ValidateCatalog. The share methods divide each
 * stat by the matching ceiling in WeaponsDetails.
 */
#include "data/WeaponsDetails.h"

#include "data/CatalogRules.h"
#include "data/PlayerPrefKeys.h"
#include "platform/assets/AssetCodec.h"
#include "platform/assets/RecordTypes.h"
#include "platform/engine/Reflection.h"
#include "purchases/MyIAPManager.h"

namespace washtown {

namespace {
// Pairs each stat's name with its member, so the validator can go through the stats in a loop. The
// names repeat those in WeaponInfo::Reflect, so a stat added or renamed there needs the same
// change here.
const std::pair<const char*, float WeaponInfo::*> kStats[] = {{"pressure", &WeaponInfo::pressure},
                                                              {"accuracy", &WeaponInfo::accuracy},
                                                              {"angle", &WeaponInfo::angle},
                                                              {"time", &WeaponInfo::time},
                                                              {"stability", &WeaponInfo::stability}};

std::vector<std::string> Validate(const std::string& path) { return ValidateCatalog<WeaponsDetails>(path, kStats); }

// Nothing reads this flag; it exists so that its initializer makes the registration.
[[maybe_unused]] const bool registered = wt::RecordTypes::Add("WeaponsDetails", typeid(WeaponsDetails), &Validate);
}  // namespace

std::string WeaponKind::Key(int id) { return PlayerPrefKeys::Weapon(id); }
bool WeaponKind::BundleOwned() { return MyIAPManager::UnlockedAllWeapons(); }

void WeaponInfo::Reflect(wt::RecordBuilder<WeaponInfo>& r) {
    ReflectItem(r);
    r.Field("pressure", &WeaponInfo::pressure)
        .Field("accuracy", &WeaponInfo::accuracy)
        .Field("angle", &WeaponInfo::angle)
        .Field("time", &WeaponInfo::time)
        .Field("stability", &WeaponInfo::stability);
}

// Gives a fraction of the ceiling, not a percent: a pressure of 80 gives 80 / 100 = 0.8. Nothing
// clamps it, so 120 would give 1.2.
float WeaponInfo::PressurePrecentage() const { return pressure / WeaponsDetails::Max_Pressure; }
float WeaponInfo::AccuracyPercentage() const { return accuracy / WeaponsDetails::Max_Accuracy; }
float WeaponInfo::AnglePrecentage() const { return angle / WeaponsDetails::Max_Angle; }
float WeaponInfo::TimePercentage() const { return time / WeaponsDetails::Max_Time; }
float WeaponInfo::StabilityPercentage() const { return stability / WeaponsDetails::Max_Stability; }

void WeaponsDetails::Reflect(wt::RecordBuilder<WeaponsDetails>& r) { r.Field("details", &WeaponsDetails::details); }

}  // namespace washtown
