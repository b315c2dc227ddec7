#include "data/WeaponsDetails.h"

#include "data/CatalogLock.h"
#include "data/PlayerPrefKeys.h"
#include "platform/assets/AssetCodec.h"
#include "platform/assets/RecordTypes.h"
#include "purchases/MyIAPManager.h"

namespace washtown {

WT_REGISTER_RECORD(WeaponsDetails);

void WeaponInfo::Reflect(wt::RecordBuilder<WeaponInfo>& r) {
    r.Field("id", &WeaponInfo::id)
        .Field("price", &WeaponInfo::price)
        .Field("name", &WeaponInfo::name)
        .Field("modelPrefab", &WeaponInfo::modelPrefab)
        .Field("locked", &WeaponInfo::locked)
        .Field("unlockedByDefault", &WeaponInfo::unlockedByDefault)
        .Field("sprite", &WeaponInfo::sprite)
        .Field("pressure", &WeaponInfo::pressure)
        .Field("accuracy", &WeaponInfo::accuracy)
        .Field("angle", &WeaponInfo::angle)
        .Field("time", &WeaponInfo::time)
        .Field("stability", &WeaponInfo::stability);
}

bool WeaponInfo::Unlocked() const {
    return CatalogLock::Unlocked(locked, unlockedByDefault, MyIAPManager::UnlockedAllWeapons);
}

float WeaponInfo::PressurePrecentage() const { return pressure / WeaponsDetails::Max_Pressure; }
float WeaponInfo::AccuracyPercentage() const { return accuracy / WeaponsDetails::Max_Accuracy; }
float WeaponInfo::AnglePrecentage() const { return angle / WeaponsDetails::Max_Angle; }
float WeaponInfo::TimePercentage() const { return time / WeaponsDetails::Max_Time; }
float WeaponInfo::StabilityPercentage() const { return stability / WeaponsDetails::Max_Stability; }

void WeaponInfo::ReFresh() {
    CatalogLock::ReFresh(locked, PlayerPrefKeys::Weapon(id), unlockedByDefault, MyIAPManager::UnlockedAllWeapons);
}

void WeaponInfo::UnLock() {
    CatalogLock::SetBought(locked, PlayerPrefKeys::Weapon(id), true, unlockedByDefault, MyIAPManager::UnlockedAllWeapons);
}

void WeaponInfo::Lock() {
    CatalogLock::SetBought(locked, PlayerPrefKeys::Weapon(id), false, unlockedByDefault, MyIAPManager::UnlockedAllWeapons);
}

void WeaponsDetails::ReFresh() {
    for (WeaponInfo& info : details) info.ReFresh();
}

WeaponInfo* WeaponsDetails::Find(int id) {
    for (WeaponInfo& info : details)
        if (info.id == id) return &info;
    return nullptr;
}

}  // namespace washtown
