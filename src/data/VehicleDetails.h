/*
 * Describes the vehicles a player can own: price, model, lock state and driving stats. Stats are
 * stored as authored and turned into fractions of the catalog's maximums on request.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/Texture.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Prefab.h"

namespace washtown {

struct VehicleInfo {
    int id = 0;
    int price = 0;
    std::string name;
    std::shared_ptr<wt::Prefab> modelPrefab;
    // Starts locked, so an entry does not appear owned before its state is worked out from the
    // store.
    bool locked = true;
    bool unlockByDefaut = false;
    std::shared_ptr<wt::Texture> sprite;
    float tank = 0.0f;
    float speed = 0.0f;
    float acceleration = 0.0f;

    static void Reflect(wt::RecordBuilder<VehicleInfo>& r);

    bool Unlocked() const;
    float TankPercentage() const;
    float SpeedPrecentage() const;
    float AccelerationPercentage() const;

    void ReFresh();
    void UnLock();
    void Lock();
};

// The vehicles in inventory browsing order.
struct VehicleDetails {
    // These are the divisors of the stat fractions and must not be zero. The catalog check has its
    // own limit of 100 written in, so changing a maximum means changing that too.
    static constexpr float Max_Tank = 100.0f;
    static constexpr float Max_Speed = 100.0f;
    static constexpr float Max_Acceleration = 100.0f;

    std::vector<VehicleInfo> details;

    static void Reflect(wt::RecordBuilder<VehicleDetails>& r) { r.Field("details", &VehicleDetails::details); }
    void ReFresh();
    // The entry with this id, or null.
    VehicleInfo* Find(int id);
};

}  // namespace washtown
