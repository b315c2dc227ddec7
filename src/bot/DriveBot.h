#pragma once
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/engine/Engine.h"

namespace wt {
class RoadNavigator;
class ThirdPersonController;
}  // namespace wt

namespace washtown {

class ControllerManager;
class VehicleEnterExit;

// Plays a drive like a person with a gamepad: walks the character to the
// car's door, gets in with the get-in button, drives the navigator's route
// (steering toward a point ahead on the route, slowing before sharp corners),
// stops at the target and gets out. It writes device input only.
class DriveBot : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<DriveBot>& t);

    enum class Phase { WalkToCar, Boarding, Driving, Stopping, GettingOut, Done };

    // Adds a bot for the scene's controller manager, vehicle and navigator;
    // null when the scene has no drive.
    static DriveBot* Attach(wt::World& world);

    Phase phase() const { return phase_; }
    bool Finished() const { return phase_ == Phase::Done; }
    // "car 3.2 m from the target, 412 m driven, 0 re-routes": what the run did, by the last distance to the target seen.
    std::string Summary() const;

    wt::Ref<ControllerManager> manager;
    wt::Ref<VehicleEnterExit> vehicle;
    wt::Ref<wt::RoadNavigator> navigator;
    float cruiseSpeed = 45.0f;   // km/h on straights
    float cornerSpeed = 18.0f;   // km/h through a sharp corner
    float stopDistance = 6.0f;   // m from the target where it brakes to a halt

protected:
    void Update() override;

private:
    void Walk();
    void Drive();
    void Stop();
    void BackUp(const glm::vec2& at);
    void PressVehicleButton();
    void SetStick(glm::vec2 stick) const;
    void SetPedals(float accelerate, float brake) const;
    glm::vec2 WalkGoal(const glm::vec2& at, const glm::vec2& door) const;  // where to walk next, on the ground
    glm::vec2 WalkAround(const glm::vec2& at, const glm::vec2& way);
    glm::vec3 AimPoint(const glm::vec3& from, float lookAhead) const;
    float CornerAhead(const glm::vec3& from, float within) const;  // degrees of the sharpest turn within reach

    Phase phase_ = Phase::WalkToCar;
    float phaseTime_ = 0.0f;
    float driven_ = 0.0f;
    glm::vec3 lastCarPosition_{0.0f};
    std::optional<float> fromTarget_;  // metres, once the navigator has had a target
    bool pressed_ = false;
    float stuckFor_ = 0.0f;     // seconds with the throttle down and the car not moving
    float backingUp_ = 0.0f;    // seconds left of reversing out of a wall
    std::optional<glm::vec2> pinnedAt_;  // where it last got stuck
    int pinnings_ = 0;          // times in a row it got stuck there
    float swerveFor_ = 0.0f;    // seconds left of steering aside of the route
    float swerveSide_ = 1.0f;   // which side of the route: +1 or -1
    glm::vec2 walkCheckPoint_{0.0f};  // where the walker was at the last progress check
    float walkCheckTime_ = 0.0f;
    float sidestepFor_ = 0.0f;  // seconds left of stepping aside
    int sidesteps_ = 0;         // times in a row held at the same place
    std::optional<glm::vec2> heldAt_;  // where the walker was last held up
};

}  // namespace washtown
