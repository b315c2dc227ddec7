/*
 * Holds the washer catalog: one record per washer with its price, model, lock state and five
 * stats, and the list that contains them. The ceilings in the list type are the divisors for the
 * records' share methods, so the two types have to be changed together.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Texture.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Prefab.h"

namespace washtown {

// A pressure washer (the code says weapon) of the catalog.
struct WeaponInfo {
    int id = 0;
    int price = 0;
    std::string name;
    std::shared_ptr<wt::Prefab> modelPrefab;
    bool locked = true;
    bool unlockedByDefault = false;
    std::shared_ptr<wt::Texture> sprite;
    float pressure = 0.0f;
    float accuracy = 0.0f;
    float angle = 0.0f;
    float time = 0.0f;
    float stability = 0.0f;

    static void Reflect(wt::RecordBuilder<WeaponInfo>& r);

    bool Unlocked() const;
    float PressurePrecentage() const;
    float AccuracyPercentage() const;
    float AnglePrecentage() const;
    float TimePercentage() const;
    float StabilityPercentage() const;

    void ReFresh();
    void UnLock();
    void Lock();
};

// The washers in inventory browsing order.
struct WeaponsDetails {
    // Changing a ceiling rescales the matching share for every washer: a pressure of 50 gives 0.5
    // against 100 but 0.25 against 200. No washer's stored value changes.
    static constexpr float Max_Pressure = 100.0f;
    static constexpr float Max_Accuracy = 100.0f;
    static constexpr float Max_Angle = 100.0f;
    static constexpr float Max_Time = 100.0f;
    static constexpr float Max_Stability = 100.0f;

    std::vector<WeaponInfo> details;

    static void Reflect(wt::RecordBuilder<WeaponsDetails>& r) { r.Field("details", &WeaponsDetails::details); }
    void ReFresh();
    WeaponInfo* Find(int id);
};

}  // namespace washtown
