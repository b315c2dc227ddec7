#pragma once
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/vehicle/Drivetrain.h"

namespace wt {

class Rigidbody;
class VehicleWheel;

// The vehicle physics package's controller on a vehicle's root object: it
// drives the Rigidbody there on raycast wheels (the VehicleWheel children),
// with springs, tyre grip, an engine with an automatic gearbox, brakes, a
// handbrake, steering that narrows with speed, anti-roll and a top speed.
// While it has control it reads the named axes: "Vertical" (throttle ahead,
// brake and then reverse behind), "Horizontal" and the on-screen buttons
// "SteerLeft" and "SteerRight", "Accelerate" and "Brake" (also the gamepad
// triggers) and "Handbrake" (Space, the gamepad's south button).
class VehicleController : public Component {
public:
    static void Reflect(TypeBuilder<VehicleController>& t);

    // The Rigidbody on the controller's object, or null.
    Rigidbody* rigidbody() const;
    // Named messages: give or take driving control; start or stop the engine.
    void SetCanControl(bool control);
    void SetEngine(bool running);
    // Stops the engine at once (no run-down).
    void KillEngine() { SetEngine(false); }

    float speed() const;         // km/h, either way
    float forwardSpeed() const;  // km/h, negative backwards
    const std::vector<Ref<VehicleWheel>>& wheels() const { return wheels_; }

    bool canControl = true;
    bool engineRunning = true;
    bool readInputAxes = true;  // off: throttleInput and the rest are set by code
    float throttleInput = 0.0f;   // 0..1
    float brakeInput = 0.0f;      // 0..1; held at a standstill it reverses
    float steerInput = 0.0f;      // -1 left .. 1 right
    bool handbrakeInput = false;

    Drivetrain drivetrain;
    float topSpeed = 160.0f;          // km/h
    float reverseTopSpeed = 25.0f;    // km/h
    float brakeTorque = 2200.0f;      // N m per wheel at a full pedal
    float handbrakeTorque = 3500.0f;  // N m per handbrake wheel
    float maxSteerAngle = 34.0f;      // degrees at a standstill
    float highSpeedSteerAngle = 9.0f; // degrees at top speed
    float steerSpeed = 140.0f;        // degrees a second the wheels turn
    float suspensionDistance = 0.2f;  // spring travel, m
    float suspensionSpring = 35000.0f;
    float suspensionDamper = 3500.0f;
    float antiRoll = 8000.0f;         // N per metre of difference across an axle
    float tyreGrip = 1.1f;            // friction coefficient
    float sideGrip = 0.8f;            // share of sideways slip the tyres take out per step
    float handbrakeSideGrip = 0.3f;   // the locked wheels slide
    float rollingResistance = 25.0f;  // N per m/s per wheel

protected:
    // Wheels are gathered once the scene is built.
    void Start() override;
    void FixedUpdate() override;
    void Update() override;

private:
    struct Contact {
        bool grounded = false;
        glm::vec3 point{0.0f};
        float load = 0.0f;  // spring force, N
    };
    struct Pedals {
        float drive = 0.0f;  // signed throttle: negative in reverse
        float brake = 0.0f;
    };

    void ReadInput();
    Pedals PedalsFor(float forwardMetresPerSecond);
    void SteerWheels(float deltaTime);
    std::vector<Contact> CastWheels(float deltaTime);
    void ApplyAntiRoll(std::vector<Contact>& contacts) const;
    void ApplyTyreForces(Rigidbody& body, const std::vector<Contact>& contacts, const Pedals& pedals, float deltaTime);
    float DrivenWheelSpeed() const;  // radians a second, signed
    void PlaceWheelModels() const;

    std::vector<Ref<VehicleWheel>> wheels_;
    std::vector<int> axlePartner_;  // the wheel across the axle, or -1
};

}  // namespace wt
