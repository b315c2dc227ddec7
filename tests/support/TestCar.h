/*
 * Builds a minimal driving scene in a given world: a slab to stand on and a car whose wheels are
 * child objects of its body. Each function returns the piece a test works with, and for the car
 * that is the controller, whose inputs the test sets itself because axis reading is switched off.
 */
#pragma once
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleWheel.h"

namespace washtown::testing {

// A flat ground slab and a 1200 kg car on four raycast wheels, rear-wheel
// drive, driven by code (its input fields) rather than the axes.
inline wt::GameObject& Ground(wt::World& world, float size = 400.0f) {
    wt::GameObject& ground = world.CreateObject("Ground");
    // The slab is 1 thick, so a centre at -0.5 puts its top face at y = 0.
    ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground.AddComponent<wt::BoxCollider>().SetSize({size, 1.0f, size});
    return ground;
}

inline wt::VehicleController& TestCar(wt::World& world, const glm::vec3& at = {0.0f, 0.1f, 0.0f}) {
    wt::GameObject& car = world.CreateObject("Car");
    car.transform().SetPosition(at);
    auto& box = car.AddComponent<wt::BoxCollider>();
    box.SetSize({1.8f, 0.7f, 4.2f});
    // The underside sits at 0.8 - 0.35 = 0.45 above the car's origin, clear of the ground.
    box.SetCenter({0.0f, 0.8f, 0.0f});
    auto& body = car.AddComponent<wt::Rigidbody>();
    body.SetMass(1200.0f);
    auto& controller = car.AddComponent<wt::VehicleController>();
    controller.readInputAxes = false;
    for (const float side : {-0.8f, 0.8f})
        for (const float along : {1.35f, -1.35f}) {
            wt::GameObject& wheelObject = world.CreateObject("Wheel", &car.transform());
            wheelObject.transform().localPosition = {side, 0.5f, along};
            auto& wheel = wheelObject.AddComponent<wt::VehicleWheel>();
            wheel.steers = along > 0.0f;
            // The pair at z = -1.35 takes both drive and handbrake, while the pair at +1.35
            // steers.
            wheel.driven = wheel.handbrake = along < 0.0f;
        }
    return controller;
}

}  // namespace washtown::testing
