#include "bot/WashBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "gameplay/ControllerManager.h"
#include "missions/Mission.h"
#include "missions/SubObjective.h"
#include "platform/engine/Reflection.h"
#include "platform/input/InputMap.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "washing/FirstPersonLook.h"
#include "washing/GunInventory.h"
#include "washing/GunScript.h"
#include "washing/ReachMask.h"
#include "washing/Shower.h"
#include "washing/Washable.h"

namespace washtown {

WT_REGISTER_COMPONENT(WashBot);

void WashBot::Reflect(wt::TypeBuilder<WashBot>& t) {
    t.Field("mission", &WashBot::mission)
        .Field("rig", &WashBot::rig)
        .Field("inventory", &WashBot::inventory)
        .Field("replanInterval", &WashBot::replanInterval)
        .Field("standDistance", &WashBot::standDistance);
}

namespace {

constexpr float kSeenWithin = 0.12f;     // metres between the ray's hit and the patch
constexpr float kStuckAfter = 3.0f;      // seconds on a surface that will not come cleaner
constexpr float kStuckFor = 8.0f;        // seconds such a surface is left alone
constexpr float kProgressStep = 0.005f;  // of a surface's cleaned fraction
constexpr float kArrived = 0.3f;         // metres from the spot to stop walking
constexpr int kSpotDirections = 16;
constexpr float kAimedWithin = 0.15f;    // degrees
constexpr float kDetourRadii[] = {3.0f, 5.0f, 7.0f};

template <class T>
T* FindFirst(wt::World& world) {
    for (wt::GameObject* root : world.RootObjects(world.activeScene().handle))
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

float Wrap(float degrees) { return std::remainder(degrees, 360.0f); }

}  // namespace

WashBot* WashBot::Attach(wt::World& world) {
    auto* mission = FindFirst<Mission>(world);
    auto* rig = FindFirst<FirstPersonLook>(world);
    auto* inventory = FindFirst<GunInventory>(world);
    if (!mission || !rig || !inventory) {
        wt::Log::Error("WashBot: the scene needs a mission, a first-person rig and a washer to play");
        return nullptr;
    }
    auto& bot = world.CreateObject("[Wash Bot]").AddComponent<WashBot>();
    bot.mission = mission;
    bot.rig = rig;
    bot.inventory = inventory;
    return &bot;
}

void WashBot::Start() {
    if (!mission) return;
    for (Washable* surface : mission->GetComponentsInChildren<Washable>(true)) surfaces_.emplace_back(surface);
}

bool WashBot::MissionCompleted() const { return mission && mission->Completed(); }

float WashBot::MissionProgress() const { return mission ? mission->Progress() : 0.0f; }

std::string WashBot::Unfinished() const {
    std::string list;
    for (const auto& surface : surfaces_) {
        if (!surface || surface->shouldBeCompleted) continue;
        char value[16];
        std::snprintf(value, sizeof value, " %.2f", surface->completedPercentage);
        list += (list.empty() ? "" : ", ") + surface->gameObject().name() + value;
    }
    return list;
}

void WashBot::Update() {
    if (!rig || !Nozzle() || !mission || !mission->started || MissionCompleted()) {
        WalkTo(std::nullopt);
        return;
    }
    sinceReplan_ += wt::Time::deltaTime();
    if (!plan_ || !plan_->surface || plan_->surface->shouldBeCompleted || sinceReplan_ >= replanInterval) Replan();
    if (!plan_) {
        SetSpray(false);
        WalkTo(std::nullopt);
        return;
    }
    Turn(plan_->aim);
    WalkTo(plan_->walkTo);
    SetSpray(true);
}

void WashBot::Replan() {
    const float now = wt::Time::time();
    sinceReplan_ = 0.0f;
    WatchProgress(now);
    plan_.reset();
    for (Washable* surface : UnfinishedByDistance())
        if (!LeftAlone(*surface) && (plan_ = PlanFor(*surface))) {
            if (plan_->standAt) plan_->walkTo = WayTo(*plan_->standAt);
            return;
        }
}

// Patches the spray cannot reach from where the rig ends up would hold the
// bot for ever; a surface that stops coming clean is left for a while.
void WashBot::WatchProgress(float now) {
    std::erase_if(leftAlone_, [&](const LeftSurface& left) { return left.until <= now || !left.surface; });
    Washable* current = plan_ ? plan_->surface.get() : nullptr;
    if (!current) return;
    if (current != watched_.get() || current->completedPercentage > watchedProgress_ + kProgressStep) {
        watched_ = current;
        watchedProgress_ = current->completedPercentage;
        watchedSince_ = now;
    } else if (now - watchedSince_ >= kStuckAfter) {
        leftAlone_.push_back({current, now + kStuckFor});
        watched_ = nullptr;
    }
}

bool WashBot::LeftAlone(const Washable& surface) const {
    return std::any_of(leftAlone_.begin(), leftAlone_.end(),
                       [&](const LeftSurface& left) { return left.surface.get() == &surface; });
}

// Surfaces whose task has started come first: their markers are showing.
std::vector<Washable*> WashBot::UnfinishedByDistance() const {
    std::vector<Washable*> open;
    for (const auto& surface : surfaces_)
        if (surface && surface->initialized && !surface->shouldBeCompleted) open.push_back(surface.get());
    const glm::vec3 here = rig->transform().position();
    const auto rank = [&](const Washable* s) {
        const auto* sub = s->GetComponent<SubObjective>();
        const bool started = !sub || sub->initiated;
        return std::pair{!started, glm::distance(here, s->transform().position())};
    };
    std::stable_sort(open.begin(), open.end(), [&](const Washable* a, const Washable* b) { return rank(a) < rank(b); });
    return open;
}

std::optional<WashBot::Plan> WashBot::PlanFor(Washable& surface) const {
    const std::vector<DirtyPatch> patches = FindDirtyPatches(surface);
    const glm::vec3 eye = AimOrigin();
    for (const DirtyPatch& patch : patches)
        if (Sees(eye, patch.position, surface))
            return Plan{&surface, patch.position, std::nullopt, std::nullopt};
    for (const DirtyPatch& patch : patches)
        if (auto spot = SpotSeeing(surface, patch.position)) return Plan{&surface, patch.position, spot, std::nullopt};
    return std::nullopt;
}

// The nearest place on open ground around the point from which the eyes see it.
std::optional<glm::vec3> WashBot::SpotSeeing(const Washable& surface, const glm::vec3& point) const {
    const glm::vec3 feet = rig->transform().position();
    const float eyeHeight = AimOrigin().y - feet.y;
    std::optional<glm::vec3> best;
    for (int i = 0; i < kSpotDirections * 2; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i % kSpotDirections) / kSpotDirections;
        const float distance = i < kSpotDirections ? standDistance : standDistance * 0.6f;
        const glm::vec3 spot(point.x + std::sin(angle) * distance, feet.y, point.z + std::cos(angle) * distance);
        wt::RaycastHit ground;
        const glm::vec3 above = spot + glm::vec3(0.0f, 4.0f, 0.0f);
        if (!wt::Physics::Raycast(above, {0.0f, -1.0f, 0.0f}, ground, 8.0f, wt::Physics::kDefaultRaycastLayers,
                                  wt::QueryTriggers::Ignore))
            continue;
        if (ground.point.y > feet.y + 0.2f) continue;  // something stands there
        if (!Sees(spot + glm::vec3(0.0f, eyeHeight, 0.0f), point, surface)) continue;
        if (!best || glm::distance(spot, feet) < glm::distance(*best, feet)) best = spot;
    }
    return best;
}

namespace {

// Nothing the rig would bump into between two places on the ground.
bool PathClear(const glm::vec3& from, const glm::vec3& to) {
    glm::vec3 along = to - from;
    along.y = 0.0f;
    const float length = glm::length(along);
    if (length < 1e-3f) return true;
    along /= length;
    // Along the middle only: the rig slides past what it merely brushes.
    for (const float height : {0.3f, 1.0f}) {
        const glm::vec3 offset(0.0f, height, 0.0f);
        wt::RaycastHit hit;
        if (wt::Physics::Raycast(from + offset, along, hit, length, wt::Physics::kDefaultRaycastLayers, wt::QueryTriggers::Ignore))
            return false;
    }
    return true;
}

}  // namespace

// Straight there when nothing stands between; otherwise by the shortest
// corner from which both legs are clear; straight again when there is none
// (the watch on progress moves the bot on if that fails).
std::optional<glm::vec3> WashBot::WayTo(const glm::vec3& spot) const {
    const glm::vec3 feet = rig->transform().position();
    if (PathClear(feet, spot)) return spot;
    const glm::vec3 middle = (feet + spot) * 0.5f;
    std::optional<glm::vec3> best;
    float shortest = std::numeric_limits<float>::max();
    for (const float radius : kDetourRadii)
        for (int i = 0; i < kSpotDirections; ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / kSpotDirections;
            const glm::vec3 corner(middle.x + std::sin(angle) * radius, feet.y, middle.z + std::cos(angle) * radius);
            const float length = glm::distance(feet, corner) + glm::distance(corner, spot);
            if (length >= shortest || !PathClear(feet, corner) || !PathClear(corner, spot)) continue;
            shortest = length;
            best = corner;
        }
    return best ? best : spot;
}

bool WashBot::Sees(const glm::vec3& from, const glm::vec3& point, const Washable& surface) const {
    const glm::vec3 toPoint = point - from;
    if (glm::length(toPoint) < 1e-3f) return false;
    wt::RaycastHit hit;
    if (!wt::Physics::Raycast(from, glm::normalize(toPoint), hit, glm::length(toPoint) + 1.0f)) return false;
    return hit.collider && &hit.collider->gameObject() == &surface.gameObject() &&
           glm::distance(hit.point, point) <= kSeenWithin &&
           glm::dot(-glm::normalize(toPoint), hit.normal) >= ReachMask::kFlattestPaintedView;
}

// The spray goes where the crosshair is, so the bot aims from the eye.
Shower* WashBot::Nozzle() const {
    const GunScript* held = inventory ? inventory->currentGunScript.get() : nullptr;
    return held ? held->shower.get() : nullptr;
}

glm::vec3 WashBot::AimOrigin() const { return Nozzle()->AimOrigin(); }

void WashBot::Turn(const glm::vec3& aim) {
    const glm::vec3 to = aim - AimOrigin();
    if (glm::length(to) < 1e-3f) return;
    const glm::vec3 d = glm::normalize(to);
    const float wantYaw = glm::degrees(std::atan2(d.x, d.z));
    const float wantPitch = glm::degrees(-std::asin(std::clamp(d.y, -1.0f, 1.0f)));
    const float yawError = Wrap(wantYaw - rig->yaw());
    const float pitchError = wantPitch - rig->pitch();
    // The right stick turns by kStickLookPerFrame look units a frame at full
    // tilt; the rig reads it a frame later, so only half the error is asked
    // for, or the view would swing past the aim.
    const float fullTilt = std::max(rig->lookSensitivity * wt::InputMap::kStickLookPerFrame, 1e-3f);
    // A tilt inside the stick's dead zone turns nothing, and at a grazing
    // angle half a degree moves the hit a hand's width: the last of the
    // error is asked for with the smallest tilt that turns.
    const auto tilt = [&](float error) {
        const float wanted = std::clamp(0.5f * error / fullTilt, -1.0f, 1.0f);
        if (std::abs(error) < kAimedWithin || std::abs(wanted) >= wt::InputMap::kStickDeadZone) return wanted;
        return std::copysign(wt::InputMap::kStickDeadZone, wanted);
    };
    wt::InputState& state = wt::InputSystem::Of(gameObject().world()).state;
    state.SetGamepadAxis(wt::GamepadAxis::RightX, tilt(yawError));
    state.SetGamepadAxis(wt::GamepadAxis::RightY, -tilt(pitchError));  // pitch grows as "Mouse Y" falls
}

void WashBot::WalkTo(const std::optional<glm::vec3>& spot) {
    wt::InputState& state = wt::InputSystem::Of(gameObject().world()).state;
    glm::vec2 stick(0.0f);
    if (spot && rig) {
        glm::vec3 to = *spot - rig->transform().position();
        to.y = 0.0f;
        if (glm::length(to) > kArrived) {
            const glm::vec3 local = rig->transform().InverseTransformDirection(glm::normalize(to));
            stick = glm::vec2(local.x, local.z);
            if (glm::length(stick) > 1e-3f) stick = glm::normalize(stick);
        }
    }
    state.SetGamepadAxis(wt::GamepadAxis::LeftX, stick.x);
    state.SetGamepadAxis(wt::GamepadAxis::LeftY, stick.y);
}

void WashBot::SetSpray(bool on) {
    ControllerManager* controller = ControllerManager::instance.get();
    if (!controller) return;
    if (wt::Toggle* toggle = controller->Ui().toggle_Fire.get()) {
        if (toggle->isOn != on) toggle->SetIsOn(on);
    } else {
        controller->OnToggleFire(on);
    }
}

}  // namespace washtown
