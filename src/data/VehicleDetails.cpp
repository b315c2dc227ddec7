#include "data/VehicleDetails.h"

#include "data/PlayerPrefKeys.h"
#include "platform/assets/AssetCodec.h"
#include "platform/assets/RecordTypes.h"
#include "platform/engine/Reflection.h"
#include "purchases/MyIAPManager.h"

namespace washtown {

WT_REGISTER_RECORD(VehicleDetails);

std::string VehicleKind::Key(int id) { return PlayerPrefKeys::Vehicle(id); }
bool VehicleKind::BundleOwned() { return MyIAPManager::UnlockedAllVechiles(); }

void VehicleInfo::Reflect(wt::RecordBuilder<VehicleInfo>& r) {
    ReflectItem(r);
    r.Field("tank", &VehicleInfo::tank).Field("speed", &VehicleInfo::speed).Field("acceleration", &VehicleInfo::acceleration);
}

float VehicleInfo::TankPercentage() const { return tank / VehicleDetails::Max_Tank; }
float VehicleInfo::SpeedPrecentage() const { return speed / VehicleDetails::Max_Speed; }
float VehicleInfo::AccelerationPercentage() const { return acceleration / VehicleDetails::Max_Acceleration; }

void VehicleDetails::Reflect(wt::RecordBuilder<VehicleDetails>& r) { r.Field("details", &VehicleDetails::details); }

}  // namespace washtown
