#pragma once
#include "platform/render/VirtualCamera.h"

namespace wt {

// The vehicle physics package's chase camera: behind and above its target,
// catching up smoothly, looking further ahead the faster it goes, turned
// around the car by the look axis ("Mouse X") and drifting back behind when
// that is let go, and pulled in front of any wall between it and the car.
class VehicleCamera : public VirtualCamera {
public:
    static void Reflect(TypeBuilder<VehicleCamera>& t);

    void SetTarget(GameObject* vehicle);
    void Aim(float deltaTime) override;

    Ref<GameObject> target;
    float distance = 6.5f;
    float height = 2.4f;
    float lookHeight = 1.0f;
    float smoothing = 5.0f;         // how fast it catches up, per second
    float lookAheadPerKmh = 0.04f;  // metres ahead of the car per km/h
    float orbitSpeed = 1.0f;        // degrees per unit of look input
    float orbitReturn = 1.5f;       // per second, back behind the car once let go
    float wallMargin = 0.3f;        // kept between the lens and a wall

private:
    float orbit_ = 0.0f;  // degrees around the car
    bool placed_ = false;
};

}  // namespace wt
