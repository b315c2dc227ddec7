#include "bot/DriveBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "characters/CarEnterTrigger.h"
#include "characters/VehicleEnterExit.h"
#include "gameplay/ControllerManager.h"
#include "platform/engine/Reflection.h"
#include "platform/input/InputSystem.h"
#include "platform/navigation/RoadNavigator.h"
#include "platform/thirdperson/ThirdPersonController.h"

namespace washtown {

WT_REGISTER_COMPONENT(DriveBot);

namespace {

constexpr float kBrakingPerSecond = 4.0f;   // m/s² it plans to slow down with
constexpr float kSharpCorner = 45.0f;       // degrees
constexpr float kFullLock = 28.0f;          // degrees off the aim point for a full stick
constexpr float kPedalPerKmh = 0.125f;      // pedal per km/h away from the wanted speed
constexpr float kHalted = 1.0f;             // km/h
constexpr float kRetryAfter = 8.0f;         // seconds before a button press is tried again
constexpr float kStuckAfter = 2.5f;         // seconds pressing on without moving: it hit something
constexpr float kBackUpFor = 2.0f;          // seconds of reversing out again, once more for each time in a row
constexpr int kLongestBackUps = 3;          // ... up to this many times as long
constexpr float kSamePinning = 3.0f;        // m: stuck this near the last place it stuck, the same thing holds it
constexpr float kSwerve = 2.5f;             // m aside of the route it steers for, past what held it again
constexpr float kSwerveFor = 3.0f;          // seconds of driving aside after backing out
constexpr float kWalkStuckAfter = 1.5f;     // seconds between checks that a walker gets anywhere
constexpr float kWalkProgress = 0.3f;       // m it must have covered since the last check
constexpr float kSidestepFor = 0.8f;        // seconds of a first step aside, longer on the next tries
constexpr int kLongestSidesteps = 12;       // ... up to this many times as long
constexpr float kSameHold = 2.0f;           // m: held this near where it was held last, the same thing holds it
constexpr float kPastCarEnd = 3.6f;         // m from the car's middle: clear of a bumper, the longest car's too
constexpr float kBesideDoorSide = 0.5f;     // m out on the door's side from the car's middle line

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

template <class T>
T* FindFirst(wt::World& world) {
    for (wt::GameObject* root : world.RootObjects(world.activeScene().handle))
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

}  // namespace

void DriveBot::Reflect(wt::TypeBuilder<DriveBot>& t) {
    t.Field("cruiseSpeed", &DriveBot::cruiseSpeed)
        .Field("cornerSpeed", &DriveBot::cornerSpeed)
        .Field("stopDistance", &DriveBot::stopDistance);
}

DriveBot* DriveBot::Attach(wt::World& world) {
    auto* controllerManager = FindFirst<ControllerManager>(world);
    auto* roadNavigator = FindFirst<wt::RoadNavigator>(world);
    if (!controllerManager || !controllerManager->activePlayerVehicle || !roadNavigator) return nullptr;
    auto& bot = world.CreateObject("[Drive Bot]").AddComponent<DriveBot>();
    bot.manager = controllerManager;
    bot.vehicle = controllerManager->activePlayerVehicle;
    bot.navigator = roadNavigator;
    return &bot;
}

std::string DriveBot::Summary() const {
    char text[160];
    const int reroutes = navigator ? navigator->reroutes() : 0;
    if (!fromTarget_) std::snprintf(text, sizeof text, "no target, %.0f m driven, %d re-routes", driven_, reroutes);
    else
        std::snprintf(text, sizeof text, "car %.1f m from the target, %.0f m driven, %d re-routes", *fromTarget_, driven_,
                      reroutes);
    return text;
}

void DriveBot::SetStick(glm::vec2 stick) const {
    wt::InputState& state = wt::InputSystem::Of(gameObject().world()).state;
    state.SetGamepadAxis(wt::GamepadAxis::LeftX, std::clamp(stick.x, -1.0f, 1.0f));
    state.SetGamepadAxis(wt::GamepadAxis::LeftY, std::clamp(stick.y, -1.0f, 1.0f));
}

void DriveBot::SetPedals(float accelerate, float brake) const {
    wt::InputState& state = wt::InputSystem::Of(gameObject().world()).state;
    state.SetGamepadAxis(wt::GamepadAxis::RightTrigger, std::clamp(accelerate, 0.0f, 1.0f));
    state.SetGamepadAxis(wt::GamepadAxis::LeftTrigger, std::clamp(brake, 0.0f, 1.0f));
}

// The get-in and get-out buttons answer the gamepad's north button: one press, released a frame later.
void DriveBot::PressVehicleButton() {
    wt::InputSystem::Of(gameObject().world()).state.SetGamepadButton(wt::GamepadButton::North, true);
    pressed_ = true;
    phaseTime_ = 0.0f;
}

void DriveBot::Update() {
    if (pressed_) {
        wt::InputSystem::Of(gameObject().world()).state.SetGamepadButton(wt::GamepadButton::North, false);
        pressed_ = false;
    }
    if (!manager || !vehicle || !navigator) return;
    phaseTime_ += gameObject().world().time().deltaTime;
    const glm::vec3 car = vehicle->transform().position();
    if (phase_ >= Phase::Driving) driven_ += glm::distance(Flat(car), Flat(lastCarPosition_));
    lastCarPosition_ = car;
    // A checkpoint reached takes the target away with the navigation; the last distance to it stays.
    if (const auto target = navigator->target()) fromTarget_ = glm::distance(Flat(car), Flat(*target));
    switch (phase_) {
        case Phase::WalkToCar: Walk(); break;
        case Phase::Boarding:
            if (vehicle->PlayerIsInVehicle()) phase_ = Phase::Driving, phaseTime_ = 0.0f;
            else if (phaseTime_ > kRetryAfter) phase_ = Phase::WalkToCar;
            break;
        case Phase::Driving: Drive(); break;
        case Phase::Stopping: Stop(); break;
        case Phase::GettingOut:
            if (!vehicle->PlayerIsInVehicle() && !manager->playerIsInVehicle) phase_ = Phase::Done;
            else if (phaseTime_ > kRetryAfter) phase_ = Phase::Stopping;
            break;
        case Phase::Done: SetPedals(0.0f, 1.0f); break;
    }
}

void DriveBot::Walk() {
    wt::GameObject* character = manager->TpsTransform();
    const CarEnterTrigger* door = vehicle->carEnterTriggerComponent.get();
    if (!character || !door) return;
    if (door->bcgEnterExitPlayer) {
        SetStick(glm::vec2(0.0f));
        PressVehicleButton();
        phase_ = Phase::Boarding;
        return;
    }
    const glm::vec2 at = Flat(character->transform().position());
    const glm::vec2 toGoal = WalkGoal(at, Flat(door->transform().position())) - at;
    if (glm::length(toGoal) < 1e-3f) return;
    const glm::vec2 way = WalkAround(at, glm::normalize(toGoal));
    // The stick is read relative to where the camera looks.
    const auto* walker = character->GetComponent<wt::ThirdPersonController>();
    const float yaw = glm::radians(walker ? walker->cameraYaw : 0.0f);
    const glm::vec2 forward(std::sin(yaw), std::cos(yaw)), right(std::cos(yaw), -std::sin(yaw));
    SetStick({glm::dot(way, right), glm::dot(way, forward)});
}

// A walker held up by something it cannot see round (a wall, a parked car, a kerb block) steps
// sideways for a moment.
glm::vec2 DriveBot::WalkAround(const glm::vec2& at, const glm::vec2& way) {
    const float dt = gameObject().world().time().deltaTime;
    walkCheckTime_ += dt;
    if (walkCheckTime_ >= kWalkStuckAfter) {
        if (glm::distance(at, walkCheckPoint_) < kWalkProgress) {
            // Held at the same place again: farther aside each time, the sides in turn, to get round its end.
            sidesteps_ = heldAt_ && glm::distance(at, *heldAt_) < kSameHold ? std::min(sidesteps_ + 1, kLongestSidesteps) : 1;
            heldAt_ = at;
            sidestepFor_ = kSidestepFor * static_cast<float>(sidesteps_);
        }
        walkCheckPoint_ = at;
        walkCheckTime_ = 0.0f;
    }
    if (sidestepFor_ <= 0.0f) return way;
    sidestepFor_ -= dt;
    const float side = sidesteps_ % 2 == 1 ? 1.0f : -1.0f;
    return glm::vec2(-way.y, way.x) * side;
}

// Straight to the door from its side of the car; from the far side, first along the car past its nearer
// end, as a person walks round a car rather than into it (after Next the player may stand on either side).
glm::vec2 DriveBot::WalkGoal(const glm::vec2& at, const glm::vec2& door) const {
    const glm::vec2 centre = Flat(vehicle->transform().position());
    const glm::vec2 out = door - centre;
    if (glm::length(out) < 1e-3f) return door;
    const glm::vec2 doorSide = glm::normalize(out);
    const glm::vec2 along(-doorSide.y, doorSide.x);
    const glm::vec2 offset = at - centre;
    const float side = glm::dot(offset, doorSide);
    if (side > kBesideDoorSide) return door;
    const float lengthwise = glm::dot(offset, along);
    const float end = lengthwise < 0.0f ? -kPastCarEnd : kPastCarEnd;
    // Along the car to past its end, then across to the door's side.
    if (std::abs(lengthwise) < kPastCarEnd - 0.3f) return centre + along * end + doorSide * side;
    return centre + along * end + doorSide * (glm::length(out) + 1.0f);
}

glm::vec3 DriveBot::AimPoint(const glm::vec3& from, float lookAhead) const {
    const std::vector<glm::vec3>& route = navigator->route();
    if (route.empty()) return from;
    float left = lookAhead;
    glm::vec3 at = from;
    for (std::size_t i = 1; i < route.size(); ++i) {
        const float length = glm::distance(Flat(at), Flat(route[i]));
        if (length >= left) return at + (route[i] - at) * (left / length);
        left -= length;
        at = route[i];
    }
    return route.back();
}

float DriveBot::CornerAhead(const glm::vec3& from, float within) const {
    const std::vector<glm::vec3>& route = navigator->route();
    float sharpest = 0.0f;
    float along = 0.0f;
    glm::vec3 at = from;
    for (std::size_t i = 1; i + 1 < route.size() && along < within; ++i) {
        along += glm::distance(Flat(at), Flat(route[i]));
        at = route[i];
        const glm::vec2 in = Flat(route[i] - route[i - 1]), out = Flat(route[i + 1] - route[i]);
        if (glm::length(in) < 1e-3f || glm::length(out) < 1e-3f || along >= within) continue;
        const float cosine = glm::dot(glm::normalize(in), glm::normalize(out));
        sharpest = std::max(sharpest, glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f))));
    }
    return sharpest;
}

void DriveBot::Drive() {
    const wt::Transform& body = vehicle->transform();
    const auto target = navigator->target();
    if (!target) return;
    const float kmh = vehicle->rccCarControl ? vehicle->rccCarControl->forwardSpeed() : 0.0f;
    const float metresPerSecond = std::max(0.0f, kmh / 3.6f);
    const float toTarget = glm::distance(Flat(body.position()), Flat(*target));
    if (toTarget < stopDistance) {
        phase_ = Phase::Stopping;
        return;
    }
    const float deltaTime = gameObject().world().time().deltaTime;
    const glm::vec3 aim = AimPoint(body.position(), 7.0f + metresPerSecond * 0.6f);
    glm::vec2 toAim = Flat(aim - body.position());
    if (swerveFor_ > 0.0f && backingUp_ <= 0.0f && glm::length(toAim) > 1e-3f) {
        swerveFor_ -= deltaTime;
        toAim += glm::vec2(-toAim.y, toAim.x) / glm::length(toAim) * swerveSide_ * kSwerve;
    }
    const float off = glm::degrees(std::atan2(glm::dot(toAim, Flat(body.right())), glm::dot(toAim, Flat(body.forward()))));
    if (backingUp_ > 0.0f) {  // reversing turns the other way round
        backingUp_ -= deltaTime;
        SetStick({-off / kFullLock, 0.0f});
        SetPedals(0.0f, 1.0f);
        return;
    }
    SetStick({off / kFullLock, 0.0f});
    stuckFor_ = std::fabs(kmh) < kHalted ? stuckFor_ + deltaTime : 0.0f;
    if (stuckFor_ > kStuckAfter) {
        stuckFor_ = 0.0f;
        BackUp(Flat(body.position()));
    }

    const float brakingReach = metresPerSecond * metresPerSecond / (2.0f * kBrakingPerSecond) + 12.0f;
    float wanted = CornerAhead(body.position(), brakingReach) > kSharpCorner ? cornerSpeed : cruiseSpeed;
    wanted = std::min(wanted, 8.0f + toTarget * 1.2f);  // easing in to the target
    const float error = wanted - kmh;
    SetPedals(error * kPedalPerKmh, -error * kPedalPerKmh);
}

// Out of what it drove into. Held by the same thing again (a lamp post at the nose, a car parked on the route)
// it backs out farther and then steers past one side of it, the other side the next time, instead of nosing
// into it again.
void DriveBot::BackUp(const glm::vec2& at) {
    const bool again = pinnedAt_ && glm::distance(at, *pinnedAt_) < kSamePinning;
    pinnings_ = again ? pinnings_ + 1 : 1;
    pinnedAt_ = at;
    backingUp_ = kBackUpFor * static_cast<float>(std::min(pinnings_, kLongestBackUps));
    swerveFor_ = again ? kSwerveFor : 0.0f;
    swerveSide_ = pinnings_ % 2 == 0 ? 1.0f : -1.0f;
}

void DriveBot::Stop() {
    SetStick(glm::vec2(0.0f));
    SetPedals(0.0f, 1.0f);
    const float kmh = vehicle->rccCarControl ? vehicle->rccCarControl->speed() : 0.0f;
    if (kmh > kHalted) return;
    SetPedals(0.0f, 0.0f);  // held at a standstill the brake would select reverse
    PressVehicleButton();
    phase_ = Phase::GettingOut;
}

}  // namespace washtown
