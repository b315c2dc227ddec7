#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "bot/DirtyPatches.h"
#include "platform/engine/Engine.h"
#include "washing/ReachMask.h"

namespace washtown {

class FirstPersonLook;
class GunInventory;
class Mission;
class Shower;
class Washable;

// Plays a washing job like a person at the controls: it picks the nearest
// unfinished surface, turns the first-person rig toward that surface's
// dirtiest part through the look axes, walks to a spot that sees it (round
// whatever stands between, never into a gap narrower than its body) when the
// crosshair cannot reach it from where it stands, and keeps the spray on until
// the mission completes. A part the spray does not clean from one place is
// tried from others; a surface with nothing left it can clean is given up
// with a log line. It writes device input only, so everything downstream runs
// as in play.
class WashBot : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<WashBot>& t);

    // Adds a bot for the first mission and first-person rig of the world; null
    // (with a log line) when the scene has no washing job.
    static WashBot* Attach(wt::World& world);

    bool MissionCompleted() const;
    // Every surface still dirty was given up: waiting longer cleans nothing.
    bool GaveUp() const;
    // "gave up on 'Wall' at 0.67 clean: ...", one for each surface given up, as logged.
    const std::vector<std::string>& GiveUpLines() const { return giveUpLines_; }
    float MissionProgress() const;  // the mission's mean, as the status panel gets it
    // "Body 0.62, Wall 0.10": what is still dirty, for a run that did not finish.
    std::string Unfinished() const;
    int SurfaceCount() const { return static_cast<int>(surfaces_.size()); }
    // The nozzle of the washer the inventory holds; null until one is drawn.
    Shower* Nozzle() const;

    wt::Ref<Mission> mission;
    wt::Ref<FirstPersonLook> rig;
    wt::Ref<GunInventory> inventory;  // the nozzle is the held washer's
    float replanInterval = 0.25f;  // seconds between choices of where to aim
    float standDistance = 1.9f;    // from a patch the eye cannot see
    float sprayReach = 8.0f;       // metres from the eye it sprays from; farther, it walks closer

protected:
    void Start() override;
    void Update() override;

private:
    struct Plan {
        wt::Ref<Washable> surface;
        glm::vec3 aim{0.0f};
        std::optional<glm::vec3> standAt;
        std::optional<glm::vec3> walkTo;  // standAt, or a corner on the way round whatever is between
    };

    void Replan();
    std::vector<Washable*> UnfinishedByDistance() const;
    std::optional<Plan> PlanFor(Washable& surface) const;
    std::optional<glm::vec3> SpotSeeing(const Washable& surface, const glm::vec3& point, float flattest) const;
    // The ray from the eye meets the surface at the point, at a view no flatter than `flattest` (a cosine).
    bool Sees(const glm::vec3& from, const glm::vec3& point, const Washable& surface,
              float flattest = ReachMask::kFlattestPaintedView) const;
    std::optional<glm::vec3> WayTo(const glm::vec3& spot);
    std::vector<glm::vec3> RouteTo(const glm::vec3& spot) const;
    std::optional<glm::vec3> OpenGround(const glm::vec3& around, float feetHeight) const;
    float BodyRadius() const;
    glm::vec3 AimOrigin() const;
    glm::vec3 Feet() const;
    // Right-stick input toward the aim: it turns like a hand on a controller.
    // True once the view is on the aim.
    bool Turn(const glm::vec3& aim);
    void WalkTo(const std::optional<glm::vec3>& spot);
    void SetSpray(bool on);

    // A dirty part the spray did not clean while the bot aimed at it from a place.
    struct Stall {
        glm::vec3 aim;
        glm::vec3 from;
    };
    void WatchProgress(float now, float planHeld);
    void WatchEffort(Washable& surface, float planHeld);
    void WatchCrosshair(bool onAim);
    void NoteStall();
    bool StalledFrom(const glm::vec3& aim, const glm::vec3& place) const;
    bool Dropped(const glm::vec3& aim) const;
    // Gives the surface up once it has had nothing to aim at for a while.
    void NotePlanless(Washable& surface, float now);
    void GiveUp(Washable& surface, const std::string& why);
    bool GivenUp(const Washable& surface) const;

    std::vector<wt::Ref<Washable>> surfaces_;
    std::vector<Stall> stalls_;
    std::vector<wt::Ref<Washable>> givenUp_;
    std::vector<std::string> giveUpLines_;
    struct Planless {
        wt::Ref<Washable> surface;
        float since;  // game time
    };
    std::vector<Planless> planless_;  // surfaces with nothing the bot can aim at, and since when
    struct Effort {
        wt::Ref<Washable> surface;
        float last;   // cleaned fraction when it last changed
        float spent;  // seconds aimed at it since: time on other surfaces does not count
    };
    std::vector<Effort> efforts_;
    wt::Ref<Washable> watched_;
    float watchedGap_ = 0.0f;  // metres to where it walked to, at the last plan
    float watchedProgress_ = 0.0f;
    float watchedSince_ = 0.0f;
    float missedFor_ = 0.0f;  // seconds on the aim with the crosshair on something else
    std::optional<Plan> plan_;
    float sinceReplan_ = 0.0f;
    std::vector<glm::vec3> route_;  // steps round whatever stands between the feet and where it walks to
    glm::vec3 routeTo_{0.0f};       // and that place
};

}  // namespace washtown
