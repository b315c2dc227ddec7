#pragma once
#include <string>

#include "data/CatalogItem.h"

namespace washtown {

struct VehicleKind {
    static constexpr const char* unlockedByDefaultField = "unlockByDefaut";
    static std::string Key(int id);
    static bool BundleOwned();
};

struct VehicleInfo : CatalogItem<VehicleKind> {
    float tank = 0.0f;
    float speed = 0.0f;
    float acceleration = 0.0f;

    static void Reflect(wt::RecordBuilder<VehicleInfo>& r);

    float TankPercentage() const;
    float SpeedPrecentage() const;
    float AccelerationPercentage() const;
};

// The vehicles in inventory browsing order.
struct VehicleDetails : Catalog<VehicleInfo> {
    static constexpr float Max_Tank = 100.0f;
    static constexpr float Max_Speed = 100.0f;
    static constexpr float Max_Acceleration = 100.0f;

    static void Reflect(wt::RecordBuilder<VehicleDetails>& r);
};

}  // namespace washtown
