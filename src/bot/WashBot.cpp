#include "bot/WashBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <iterator>
#include <limits>

#include "gameplay/ControllerManager.h"
#include "missions/Mission.h"
#include "missions/SubObjective.h"
#include "platform/engine/Reflection.h"
#include "platform/input/InputMap.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/CharacterController.h"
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
        .Field("standDistance", &WashBot::standDistance)
        .Field("sprayReach", &WashBot::sprayReach);
}

namespace {

constexpr float kSeenWithin = 0.12f;     // metres between the ray's hit and the patch
constexpr float kPaintedWithin = 0.25f;  // metres between the crosshair's hit and the aim that still paints the patch
constexpr float kStuckAfter = 3.0f;      // seconds on a patch that will not come cleaner
constexpr float kMissedAfter = 0.25f;    // seconds on the aim with the crosshair on something else
constexpr float kProgressStep = 0.005f;  // of a surface's cleaned fraction
constexpr float kMoved = 0.1f;           // metres walked between two plans that count as on the way
constexpr float kSameAim = 0.3f;         // metres between two aims at the same dirty part
constexpr float kSamePlace = 1.0f;       // metres between two places the bot tried it from
constexpr int kPlacesPerAim = 3;         // places a dirty part is tried from before it is dropped
constexpr float kPlanlessFor = 4.0f;     // seconds a surface may have nothing to aim at before it is given up
constexpr float kEffortFor = 45.0f;      // seconds aimed at a surface that comes no cleaner before it is given up
constexpr float kArrived = 0.3f;         // metres from the spot to stop walking
constexpr int kSpotDirections = 16;
constexpr float kSpotDistances[] = {1.0f, 0.6f, 1.6f, 2.4f};  // of the stand distance
constexpr float kStepUp = 0.2f;          // metres of ground above the feet the body walks onto
constexpr float kStepDown = 0.5f;        // and below: a quay's edge is not stepped off
constexpr float kLookDownFrom = 40.0f;   // metres above the feet the ground of a place is looked for from
constexpr float kAimedWithin = 0.15f;    // degrees
constexpr float kOnAim = 0.5f;           // degrees
constexpr float kFlattestAimedView = 0.1f;  // cosine of the flattest view aimed along when nothing steeper sees a patch
constexpr float kGridCell = 0.5f;        // metres between the places a way round is looked for at
constexpr int kGridReach = 20;           // cells each way from the feet
constexpr float kGapProbeStep = 0.3f;    // metres between the places a way is measured for width
// What the body walks into includes the walk blockers round vehicles and boats, which rays of the spray pass.
constexpr int kWalkLayers = wt::Physics::kAllLayers;

template <class T>
T* FindFirst(wt::World& world) {
    for (wt::GameObject* root : world.RootObjects(world.activeScene().handle))
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

float Wrap(float degrees) { return std::remainder(degrees, 360.0f); }

float HorizontalDistance(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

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

bool WashBot::GaveUp() const {
    if (givenUp_.empty() || plan_) return false;
    return std::none_of(surfaces_.begin(), surfaces_.end(), [&](const wt::Ref<Washable>& surface) {
        return surface && surface->initialized && !surface->shouldBeCompleted && !GivenUp(*surface);
    });
}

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
    const bool onAim = Turn(plan_->aim);
    WalkTo(plan_->walkTo);
    SetSpray(true);
    WatchCrosshair(onAim);
}

void WashBot::Replan() {
    const float now = wt::Time::time();
    const float planHeld = sinceReplan_;
    sinceReplan_ = 0.0f;
    WatchProgress(now, planHeld);
    plan_.reset();
    for (Washable* surface : UnfinishedByDistance()) {
        if ((plan_ = PlanFor(*surface))) {
            std::erase_if(planless_, [&](const Planless& p) { return p.surface.get() == surface; });
            if (plan_->standAt) plan_->walkTo = WayTo(*plan_->standAt);
            return;
        }
        NotePlanless(*surface, now);
    }
}

// A patch the spray cannot clean from where the bot aims at it would hold the
// bot for ever: one that stops coming cleaner is tried from elsewhere.
void WashBot::WatchProgress(float now, float planHeld) {
    Washable* current = plan_ ? plan_->surface.get() : nullptr;
    if (!current) return;
    WatchEffort(*current, planHeld);
    // Closing in on where it walks to; bobbing against a hull is not.
    const std::optional<glm::vec3> target = plan_->walkTo;
    const float gap = target ? HorizontalDistance(Feet(), *target) : 0.0f;
    const bool walking = target && gap < watchedGap_ - kMoved;
    watchedGap_ = gap;
    if (current != watched_.get() || walking || current->completedPercentage > watchedProgress_ + kProgressStep) {
        watched_ = current;
        watchedProgress_ = current->completedPercentage;
        watchedSince_ = now;
    } else if (now - watchedSince_ >= kStuckAfter) {
        NoteStall();
        watchedSince_ = now;
    }
}

// However the bot tries, a surface that comes no cleaner for long is given up.
void WashBot::WatchEffort(Washable& surface, float planHeld) {
    auto effort = std::find_if(efforts_.begin(), efforts_.end(), [&](const Effort& e) { return e.surface.get() == &surface; });
    if (effort == efforts_.end()) {
        efforts_.push_back({&surface, surface.completedPercentage, planHeld});
    } else if (std::abs(surface.completedPercentage - effort->last) > kProgressStep) {  // cleaner, or on to its next stage
        effort->last = surface.completedPercentage;
        effort->spent = 0.0f;
    } else if ((effort->spent += planHeld) >= kEffortFor) {
        efforts_.erase(effort);
        GiveUp(surface, "it came no cleaner however it was aimed at");
        plan_.reset();
    }
}

// On the aim, the crosshair must meet the surface there: at a grazing view
// past the ground or an edge it meets something else, and nothing gets clean.
void WashBot::WatchCrosshair(bool onAim) {
    const std::optional<wt::RaycastHit> hit = Nozzle()->CrosshairHit();
    const bool onSurface = hit && hit->collider && &hit->collider->gameObject() == &plan_->surface->gameObject() &&
                           glm::distance(hit->point, plan_->aim) <= kPaintedWithin;
    missedFor_ = onAim && !onSurface && !plan_->walkTo ? missedFor_ + wt::Time::deltaTime() : 0.0f;
    if (missedFor_ < kMissedAfter) return;
    NoteStall();
    missedFor_ = 0.0f;
    plan_.reset();
}

void WashBot::NoteStall() {
    if (plan_) stalls_.push_back({plan_->aim, plan_->standAt.value_or(Feet())});
}

bool WashBot::StalledFrom(const glm::vec3& aim, const glm::vec3& place) const {
    return std::any_of(stalls_.begin(), stalls_.end(), [&](const Stall& stall) {
        return glm::distance(stall.aim, aim) <= kSameAim && glm::distance(stall.from, place) <= kSamePlace;
    });
}

bool WashBot::Dropped(const glm::vec3& aim) const {
    const auto tries = std::count_if(stalls_.begin(), stalls_.end(),
                                     [&](const Stall& stall) { return glm::distance(stall.aim, aim) <= kSameAim; });
    return tries >= kPlacesPerAim;
}

void WashBot::NotePlanless(Washable& surface, float now) {
    auto entry = std::find_if(planless_.begin(), planless_.end(), [&](const Planless& p) { return p.surface.get() == &surface; });
    if (entry == planless_.end()) {
        planless_.push_back({&surface, now});
        return;
    }
    if (now - entry->since < kPlanlessFor) return;
    planless_.erase(entry);
    GiveUp(surface, "no place it can stand sees what is still dirty");
}

void WashBot::GiveUp(Washable& surface, const std::string& why) {
    givenUp_.emplace_back(&surface);
    char clean[16];
    std::snprintf(clean, sizeof clean, "%.2f", surface.completedPercentage);
    giveUpLines_.push_back("gave up on '" + surface.gameObject().name() + "' at " + clean + " clean: " + why);
    wt::Log::Warning("WashBot: " + giveUpLines_.back());
}

bool WashBot::GivenUp(const Washable& surface) const {
    return std::any_of(givenUp_.begin(), givenUp_.end(),
                       [&](const wt::Ref<Washable>& given) { return given.get() == &surface; });
}

// Surfaces whose task has started come first: their markers are showing.
std::vector<Washable*> WashBot::UnfinishedByDistance() const {
    // Ranked once each, not in every comparison: the rank looks up a component.
    struct Ranked {
        bool notStarted;
        float distance;
        Washable* surface;
    };
    std::vector<Ranked> ranked;
    const glm::vec3 here = Feet();
    for (const auto& surface : surfaces_) {
        if (!surface || !surface->initialized || surface->shouldBeCompleted || GivenUp(*surface)) continue;
        const auto* sub = surface->GetComponent<SubObjective>();
        ranked.push_back({sub && !sub->initiated, glm::distance(here, surface->transform().position()), surface.get()});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return std::pair{a.notStarted, a.distance} < std::pair{b.notStarted, b.distance};
    });
    std::vector<Washable*> open;
    for (const Ranked& r : ranked) open.push_back(r.surface);
    return open;
}

// The dirtiest patch in reach that the eye sees from here; else the dirtiest
// one with a place to stand that sees it, at a flatter view if need be (the
// middle of a roof at eye height: the crosshair check says if that paints).
std::optional<WashBot::Plan> WashBot::PlanFor(Washable& surface) const {
    std::vector<DirtyPatch> patches = FindDirtyPatches(surface);
    std::erase_if(patches, [&](const DirtyPatch& patch) { return Dropped(patch.position); });
    const glm::vec3 eye = AimOrigin();
    for (const DirtyPatch& patch : patches)
        if (glm::distance(eye, patch.position) <= sprayReach && !StalledFrom(patch.position, Feet()) &&
            Sees(eye, patch.position, surface))
            return Plan{&surface, patch.position, std::nullopt, std::nullopt};
    for (const float flattest : {ReachMask::kFlattestPaintedView, kFlattestAimedView})
        for (const DirtyPatch& patch : patches)
            if (auto spot = SpotSeeing(surface, patch.position, flattest))
                return Plan{&surface, patch.position, spot, std::nullopt};
    return std::nullopt;
}

// The nearest place on open ground around the point from which the eyes see
// it: at arm's length, farther out for what bulges away below (a hull), and
// where the reach mask looked from.
std::optional<glm::vec3> WashBot::SpotSeeing(const Washable& surface, const glm::vec3& point, float flattest) const {
    const glm::vec3 feet = Feet();
    const float eyeHeight = AimOrigin().y - feet.y;
    std::optional<glm::vec3> best;
    const auto consider = [&](const glm::vec3& around) {
        const std::optional<glm::vec3> spot = OpenGround(around, feet.y);
        if (!spot || StalledFrom(point, *spot) || !Sees(*spot + glm::vec3(0.0f, eyeHeight, 0.0f), point, surface, flattest)) return;
        if (!best || glm::distance(*spot, feet) < glm::distance(*best, feet)) best = *spot;
    };
    for (const float distanceScale : kSpotDistances)
        for (int i = 0; i < kSpotDirections; ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / kSpotDirections;
            const float distance = standDistance * distanceScale;
            consider({point.x + std::sin(angle) * distance, 0.0f, point.z + std::cos(angle) * distance});
        }
    // The places the surface's reach mask was traced from see all it counts.
    if (const auto* reach = surface.GetComponent<ReachMask>())
        for (const glm::vec3& place : reach->Places()) consider(place);
    return best;
}

// The ground at a place, when the body can stand there from feet at this
// height. Looked for from high above: a ray that starts inside a building
// passes out of it unseen, and its floor would read as open ground.
std::optional<glm::vec3> WashBot::OpenGround(const glm::vec3& around, float feetHeight) const {
    const glm::vec3 above(around.x, feetHeight + kLookDownFrom, around.z);
    wt::RaycastHit ground;
    if (!wt::Physics::Raycast(above, {0.0f, -1.0f, 0.0f}, ground, kLookDownFrom + 4.0f, kWalkLayers, wt::QueryTriggers::Ignore))
        return std::nullopt;
    if (ground.point.y > feetHeight + kStepUp || ground.point.y < feetHeight - kStepDown) return std::nullopt;  // something stands there, or a drop
    return ground.point;
}

float WashBot::BodyRadius() const {
    const auto* body = rig ? rig->GetComponent<wt::CharacterController>() : nullptr;
    return body ? body->radius() : 0.0f;
}

namespace {

float Room(const glm::vec3& from, const glm::vec3& direction, float enough) {
    wt::RaycastHit hit;
    return wt::Physics::Raycast(from, direction, hit, enough, kWalkLayers, wt::QueryTriggers::Ignore) ? hit.distance : enough;
}

// Nothing the rig would bump into between two places on the ground, and no
// gap on the way narrower than its body (between a car and a wall behind it).
bool PathClear(const glm::vec3& from, const glm::vec3& to, float bodyRadius) {
    glm::vec3 along = to - from;
    along.y = 0.0f;
    const float length = glm::length(along);
    if (length < 1e-3f) return true;
    along /= length;
    const float heights[] = {0.3f, 1.0f};
    // Along the middle: the rig slides past what it merely brushes.
    for (const float height : heights) {
        wt::RaycastHit hit;
        if (wt::Physics::Raycast(from + glm::vec3(0.0f, height, 0.0f), along, hit, length, kWalkLayers, wt::QueryTriggers::Ignore))
            return false;
    }
    const glm::vec3 side(along.z, 0.0f, -along.x);
    const float width = 2.0f * bodyRadius;
    for (float at = 0.0f; width > 0.0f && at <= length; at += kGapProbeStep)
        for (const float height : heights) {
            const glm::vec3 probe = from + along * at + glm::vec3(0.0f, height, 0.0f);
            if (Room(probe, side, width) + Room(probe, -side, width) < width) return false;
        }
    return true;
}

}  // namespace

// Straight there when nothing stands between; otherwise to the farthest step
// of a way round that it can walk straight to; straight again when there is
// none (the watch on progress moves the bot on if that fails).
std::optional<glm::vec3> WashBot::WayTo(const glm::vec3& spot) {
    const glm::vec3 feet = Feet();
    const float radius = BodyRadius();
    if (PathClear(feet, spot, radius)) {
        route_.clear();
        return spot;
    }
    if (route_.empty() || glm::distance(routeTo_, spot) > kSamePlace) {
        route_ = RouteTo(spot);
        routeTo_ = spot;
    }
    for (auto step = route_.rbegin(); step != route_.rend(); ++step) {
        if (!PathClear(feet, *step, radius)) continue;
        // Standing at that step already: on to the next, which the route's own steps reach.
        if (HorizontalDistance(feet, *step) <= kArrived && step != route_.rbegin()) return *std::prev(step);
        return *step;
    }
    route_.clear();  // pushed off the way: a fresh one at the next plan
    return spot;
}

// Breadth first over a grid of places round the feet, each joined to the last
// by a clear step, until one walks straight to the spot: the way round a car
// from its far side. Empty when there is none within the grid.
std::vector<glm::vec3> WashBot::RouteTo(const glm::vec3& spot) const {
    const glm::vec3 feet = Feet();
    const float radius = BodyRadius();
    constexpr int kSide = 2 * kGridReach + 1;
    constexpr std::size_t kUnreached = std::numeric_limits<std::size_t>::max();
    const auto cellAt = [](int column, int row) { return static_cast<std::size_t>(row * kSide + column); };
    std::vector<std::size_t> cameFrom(cellAt(0, kSide), kUnreached);
    std::vector<glm::vec3> places(cameFrom.size());
    const std::size_t start = cellAt(kGridReach, kGridReach);
    cameFrom[start] = start;
    places[start] = feet;
    std::deque<std::size_t> open{start};
    while (!open.empty()) {
        const std::size_t cell = open.front();
        open.pop_front();
        if (cell != start && PathClear(places[cell], spot, radius)) {
            std::vector<glm::vec3> route;
            for (std::size_t at = cell; at != start; at = cameFrom[at]) route.push_back(places[at]);
            std::reverse(route.begin(), route.end());
            return route;
        }
        const int column = static_cast<int>(cell) % kSide, row = static_cast<int>(cell) / kSide;
        for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int c = column + dc, r = row + dr;
            if (c < 0 || r < 0 || c >= kSide || r >= kSide || cameFrom[cellAt(c, r)] != kUnreached) continue;
            const glm::vec3 around = feet + glm::vec3(static_cast<float>(c - kGridReach), 0.0f, static_cast<float>(r - kGridReach)) * kGridCell;
            const std::optional<glm::vec3> ground = OpenGround(around, feet.y);
            if (!ground || !PathClear(places[cell], *ground, radius)) continue;
            cameFrom[cellAt(c, r)] = cell;
            places[cellAt(c, r)] = *ground;
            open.push_back(cellAt(c, r));
        }
    }
    return {};
}

bool WashBot::Sees(const glm::vec3& from, const glm::vec3& point, const Washable& surface, float flattest) const {
    const glm::vec3 toPoint = point - from;
    if (glm::length(toPoint) < 1e-3f) return false;
    wt::RaycastHit hit;
    if (!wt::Physics::Raycast(from, glm::normalize(toPoint), hit, glm::length(toPoint) + 1.0f)) return false;
    return hit.collider && &hit.collider->gameObject() == &surface.gameObject() &&
           glm::distance(hit.point, point) <= kSeenWithin &&
           glm::dot(-glm::normalize(toPoint), hit.normal) >= flattest;
}

// The spray goes where the crosshair is, so the bot aims from the eye.
Shower* WashBot::Nozzle() const {
    const GunScript* held = inventory ? inventory->currentGunScript.get() : nullptr;
    return held ? held->shower.get() : nullptr;
}

glm::vec3 WashBot::AimOrigin() const { return Nozzle()->AimOrigin(); }

glm::vec3 WashBot::Feet() const { return rig->transform().position(); }

bool WashBot::Turn(const glm::vec3& aim) {
    const glm::vec3 to = aim - AimOrigin();
    if (glm::length(to) < 1e-3f) return true;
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
    return std::abs(yawError) < kOnAim && std::abs(pitchError) < kOnAim;
}

void WashBot::WalkTo(const std::optional<glm::vec3>& spot) {
    wt::InputState& state = wt::InputSystem::Of(gameObject().world()).state;
    glm::vec2 stick(0.0f);
    if (spot && rig) {
        glm::vec3 to = *spot - Feet();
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
