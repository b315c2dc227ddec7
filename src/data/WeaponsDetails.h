#pragma once
#include <string>

#include "data/CatalogItem.h"

namespace washtown {

struct WeaponKind {
    static constexpr const char* unlockedByDefaultField = "unlockedByDefault";
    static std::string Key(int id);
    static bool BundleOwned();
};

// A pressure washer (the code says weapon) of the catalog.
struct WeaponInfo : CatalogItem<WeaponKind> {
    float pressure = 0.0f;
    float accuracy = 0.0f;
    float angle = 0.0f;
    float time = 0.0f;
    float stability = 0.0f;

    static void Reflect(wt::RecordBuilder<WeaponInfo>& r);

    float PressurePrecentage() const;
    float AccuracyPercentage() const;
    float AnglePrecentage() const;
    float TimePercentage() const;
    float StabilityPercentage() const;
};

// The washers in inventory browsing order.
struct WeaponsDetails : Catalog<WeaponInfo> {
    static constexpr float Max_Pressure = 100.0f;
    static constexpr float Max_Accuracy = 100.0f;
    static constexpr float Max_Angle = 100.0f;
    static constexpr float Max_Time = 100.0f;
    static constexpr float Max_Stability = 100.0f;

    static void Reflect(wt::RecordBuilder<WeaponsDetails>& r);
};

}  // namespace washtown
