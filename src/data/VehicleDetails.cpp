#include "data/VehicleDetails.h"

#include "data/CatalogLock.h"
#include "data/PlayerPrefKeys.h"
#include "platform/assets/AssetCodec.h"
#include "platform/assets/RecordTypes.h"
#include "purchases/MyIAPManager.h"

namespace washtown {

WT_REGISTER_RECORD(VehicleDetails);

void VehicleInfo::Reflect(wt::RecordBuilder<VehicleInfo>& r) {
    r.Field("id", &VehicleInfo::id)
        .Field("price", &VehicleInfo::price)
        .Field("name", &VehicleInfo::name)
        .Field("modelPrefab", &VehicleInfo::modelPrefab)
        .Field("locked", &VehicleInfo::locked)
        .Field("unlockByDefaut", &VehicleInfo::unlockByDefaut)
        .Field("sprite", &VehicleInfo::sprite)
        .Field("tank", &VehicleInfo::tank)
        .Field("speed", &VehicleInfo::speed)
        .Field("acceleration", &VehicleInfo::acceleration);
}

bool VehicleInfo::Unlocked() const {
    return CatalogLock::Unlocked(locked, unlockByDefaut, MyIAPManager::UnlockedAllVechiles);
}

float VehicleInfo::TankPercentage() const { return tank / VehicleDetails::Max_Tank; }
float VehicleInfo::SpeedPrecentage() const { return speed / VehicleDetails::Max_Speed; }
float VehicleInfo::AccelerationPercentage() const { return acceleration / VehicleDetails::Max_Acceleration; }

void VehicleInfo::ReFresh() {
    CatalogLock::ReFresh(locked, PlayerPrefKeys::Vehicle(id), unlockByDefaut, MyIAPManager::UnlockedAllVechiles);
}

void VehicleInfo::UnLock() {
    CatalogLock::SetBought(locked, PlayerPrefKeys::Vehicle(id), true, unlockByDefaut, MyIAPManager::UnlockedAllVechiles);
}

void VehicleInfo::Lock() {
    CatalogLock::SetBought(locked, PlayerPrefKeys::Vehicle(id), false, unlockByDefaut, MyIAPManager::UnlockedAllVechiles);
}

void VehicleDetails::ReFresh() {
    for (VehicleInfo& info : details) info.ReFresh();
}

VehicleInfo* VehicleDetails::Find(int id) {
    for (VehicleInfo& info : details)
        if (info.id == id) return &info;
    return nullptr;
}

}  // namespace washtown
