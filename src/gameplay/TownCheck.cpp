/*
 * Builds a town scene in a world of its own and tests by geometry whether its jobs can be done,
 * returning the faults as text. CheckTowns picks scenes from the build list and hands each parsed
 * document to CheckTown, which runs a short-lived Town over it. Town::Check switches on the place
 * and the jobs, merges the roads into one mesh, then takes each job through a drive check and a
 * washing check. The washing check ends in a grid search over the ground. The checks share the
 * built scene and add their findings to one list.
 */
#include "gameplay/TownCheck.h"

#include <cmath>
#include <deque>
#include <map>
#include <optional>

#include <glm/glm.hpp>

#include "gameplay/GamePlayManager.h"
#include "missions/Mission.h"
#include "missions/Objective.h"
#include "missions/SubObjective.h"
#include "missions/Trigger.h"
#include "platform/assets/Assets.h"
#include "platform/navigation/MapIcon.h"
#include "platform/navigation/RoadNavMesh.h"
#include "platform/navigation/RoadNavigator.h"
#include "platform/navigation/RoadSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/BuildList.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneManager.h"
#include "washing/ReachMask.h"
#include "washing/Washable.h"

namespace washtown {
namespace {

constexpr float kCell = 0.5f;          // m between the places a walking washer is tried at
constexpr float kWalkRadius = 20.0f;   // m from the washing spot a washer is followed
constexpr float kStep = 0.45f;         // m a washer steps up or down between neighbouring places
constexpr float kKnee = 0.3f;          // m above the ground: lower obstacles (a kerb) are stepped over
constexpr float kChest = 1.2f;         // m above the ground: the body's upper half
constexpr float kLookDown = 4.0f;      // m above a place the ground is looked for from

std::string Format(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string At(const glm::vec3& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", p.x, p.z);
    return text;
}

// Distance on the ground plane; height is ignored, so a marker floating above the road still
// counts as being at it.
float Across(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

// How far outside the box a point lies along each of its axes; all negative inside it.
glm::vec3 OutsideBox(const wt::BoxCollider& box, const glm::vec3& point) {
    // The point is taken into the box's own space, so a turned box is tested along its own sides.
    // With a size of 4 and the centre at 0, a local x of 3 gives 3 - 2 = 1 (outside) and a local x
    // of 1 gives -1 (inside). The results are in the box's units before scaling, so callers use
    // only their sign.
    const glm::vec3 local = glm::inverse(box.transform().localToWorldMatrix()) * glm::vec4(point, 1.0f);
    return glm::abs(local - box.center()) - box.size() * 0.5f;
}

// One Town serves one check: the scene is built on construction, and Check moves the problem list
// out as it returns.
class Town {
public:
    explicit Town(const wt::SceneDocument& document) : file_(document.file) {
        roots_ = wt::BuildScene(world_, document, world_.activeScene().handle).roots;
    }

    std::vector<std::string> Check() {
        GamePlayManager* manager = Find<GamePlayManager>();
        if (!manager) return {file_ + ": a town needs a GamePlayManager"};
        // What the manager shows on its first frame: the place and the jobs in it.
        if (manager->environment) manager->environment->SetActive(true);
        // Mission::Awake fills the objectives and washables that the checks below read, so the
        // jobs are switched on before they are looked at.
        if (manager->missionsContainer) manager->missionsContainer->SetActive(true);
        const bool hasRoads = BuildRoads();
        if (!manager->navigator) Problem(manager->gameObject(), "navigator", "the town has no road navigator");
        else if (!hasRoads) Problem(manager->gameObject(), "navigator", "the town has no road surface the navigator can route on");
        if (!manager->vehicleSpawnPoint) Problem(manager->gameObject(), "vehicleSpawnPoint", "the town has no vehicle spawn point");
        // Starts at index 1, so the first entry of the list is not checked; empty entries are
        // passed over.
        for (std::size_t i = 1; i < manager->missions.size(); ++i) {
            Mission* mission = manager->missions[i].get();
            if (!mission) continue;
            // The drive needs the roads, the navigator and the spawn point together. Whichever is
            // lacking was reported above, and the washing is still checked without them.
            if (hasRoads && manager->navigator && manager->vehicleSpawnPoint)
                CheckDrive(*mission, manager->vehicleSpawnPoint->transform().position(), manager->navigator->arriveDistance);
            CheckWashing(*mission);
        }
        return std::move(problems_);
    }

private:
    template <class T>
    T* Find() const {
        for (wt::GameObject* root : roots_)
            if (T* found = root->GetComponentInChildren<T>(true)) return found;
        return nullptr;
    }

    void Problem(const wt::GameObject& object, const std::string& field, const std::string& message) {
        problems_.push_back(file_ + ": object '" + object.path() + "', field '" + field + "': " + message);
    }

    bool BuildRoads() {
        // The surfaces go into one shared vertex and triangle list, so a route can be sought
        // across the whole town and not just within one piece of road.
        std::vector<glm::vec3> vertices;
        std::vector<int> triangles;
        for (wt::GameObject* root : roots_)
            for (const wt::RoadSurface* road : root->GetComponentsInChildren<wt::RoadSurface>(true)) road->AppendTop(vertices, triangles);
        return !triangles.empty() && roads_.Build(vertices, triangles);
    }

    // The drive: from the spawn point along the roads to the marker, ending inside the checkpoint.
    void CheckDrive(Mission& mission, const glm::vec3& spawn, float arrive) {
        // Each stage needs the result of the one before, so the first failure ends the check and a
        // job gets at most one drive problem.
        const wt::MapIcon* marker = mission.MapIcon();
        if (!marker) return Problem(mission.gameObject(), "mapIcon", "the job has no marker for the navigator to lead to");
        const glm::vec3 target = marker->transform().position();
        const std::vector<glm::vec3> route = roads_.FindRoute(spawn, target);
        if (route.empty())
            return Problem(mission.gameObject(), "mapIcon", "no road leads from the vehicle spawn point to the marker at " + At(target));
        // The route stops where the roads do, so its last point may lie short of the marker. A gap
        // of exactly the arrive distance still passes.
        if (Across(route.back(), target) > arrive)
            return Problem(mission.gameObject(), "mapIcon", "the marker at " + At(target) + " is " + Format(Across(route.back(), target)) +
                                                                " m from the nearest road the navigator drives");
        const wt::BoxCollider* checkpoint = CheckpointOf(mission);
        if (!checkpoint)
            return Problem(mission.gameObject(), "objectives", "the first objective's first sub-objective has no checkpoint Trigger with a box");
        const glm::vec3 offset = OutsideBox(*checkpoint, route.back());
        // Only the box's x and z are tested, so the height of the road against the box does not
        // matter. A point exactly on a side gives 0 and counts as inside.
        if (offset.x > 0.0f || offset.z > 0.0f)
            Problem(checkpoint->gameObject(), "BoxCollider.size", "the navigator's route ends at " + At(route.back()) +
                                                                    ", outside this checkpoint: the drive never reaches the customer");
    }

    static const wt::BoxCollider* CheckpointOf(Mission& mission) {
        // Follows the first objective to its first sub-objective, then to the first Trigger under
        // that and the box on the Trigger's own object. Any missing link gives null.
        if (mission.objectives.empty() || !mission.objectives.front() || !mission.objectives.front()->subObjContainer) return nullptr;
        const auto subObjectives = mission.objectives.front()->subObjContainer->GetComponentsInChildren<SubObjective>(true);
        if (subObjectives.empty()) return nullptr;
        const Trigger* trigger = subObjectives.front()->GetComponentInChildren<Trigger>(true);
        return trigger ? trigger->GetComponent<wt::BoxCollider>() : nullptr;
    }

    // The wash: every surface sprayable, and walked up to from the washing spot.
    void CheckWashing(Mission& mission) {
        if (!mission.playerRePosTransform)
            return Problem(mission.gameObject(), "playerRePosTransform", "the job has no washing spot");
        if (mission.washables.empty()) return Problem(mission.gameObject(), "washables", "the job has nothing to wash");
        // Surfaces that failed the spray test are left out, so they are not reported a second time
        // as out of walking reach. Walk is called even when the list is empty, because it also
        // checks the washing spot itself.
        std::vector<const Washable*> walkedTo;
        for (const wt::Ref<Washable>& washable : mission.washables)
            if (washable && Sprayable(*washable)) walkedTo.push_back(washable.get());
        Walk(mission, walkedTo);
    }

    bool Sprayable(const Washable& washable) {
        ReachMask* reach = washable.GetComponent<ReachMask>();
        if (!reach) {
            Problem(washable.gameObject(), "ReachMask", "a surface without a reach mask counts places nobody can spray");
            return false;
        }
        // Build has to run before the mask is read; a failed build and a missing mask are treated
        // alike.
        if (!reach->Build() || !reach->mask) {
            Problem(washable.gameObject(), "ReachMask", "nobody can stand near this surface to spray it");
            return false;
        }
        // A pixel takes four bytes and only the first is looked at, so x = 3 reads byte 12 of the
        // row. One non-zero pixel is enough for the surface to pass.
        for (int y = 0; y < reach->mask->height; ++y)
            for (int x = 0; x < reach->mask->width; ++x)
                if (reach->mask->Row(y)[x * 4] != 0) return true;
        Problem(washable.gameObject(), "ReachMask", "no part of this surface can be sprayed from where a washer stands");
        return false;
    }

    // The solid box the point lies in; null when it is in the open. Rays that
    // start inside a box pass out of it unseen, so the ground and walk checks miss this.
    const wt::BoxCollider* SolidAround(const glm::vec3& point) const {
        // A point counts as inside only when all three axes are below zero, so one lying exactly
        // on a face is in the open. Triggers and disabled boxes do not count as solid.
        for (wt::GameObject* root : roots_)
            for (const wt::BoxCollider* box : root->GetComponentsInChildren<wt::BoxCollider>())
                if (box->enabled() && !box->isTrigger() && glm::all(glm::lessThan(OutsideBox(*box, point), glm::vec3(0.0f))))
                    return box;
        return nullptr;
    }

    // The ray starts 4 m above fromY and runs 8 m down, so it covers 4 m either way: from a height
    // of 1 it searches from 5 to -3. Nothing hit gives nullopt.
    std::optional<float> GroundAt(float x, float z, float fromY) const {
        wt::RaycastHit hit;
        if (!wt::Physics::Raycast({x, fromY + kLookDown, z}, {0.0f, -1.0f, 0.0f}, hit, 2.0f * kLookDown, wt::Physics::kAllLayers,
                                  wt::QueryTriggers::Ignore))
            return std::nullopt;
        return hit.point.y;
    }

    bool Blocked(const glm::vec3& from, const glm::vec3& to) const {
        // The two places must differ in x or z, since a zero vector has no direction to normalize.
        // Walk passes neighbours that are one cell apart.
        const glm::vec3 along(to.x - from.x, 0.0f, to.z - from.z);
        for (const float height : {kKnee, kChest}) {
            wt::RaycastHit hit;
            // Heights are measured from the higher of the two places, so a step that may be
            // climbed does not block itself. Going from 0 up to 0.4, the knee ray runs at 0.7;
            // measured from the lower place it would run at 0.3, into the step.
            const glm::vec3 origin(from.x, std::max(from.y, to.y) + height, from.z);
            if (wt::Physics::Raycast(origin, glm::normalize(along), hit, glm::length(along),
                                     wt::Physics::kAllLayers, wt::QueryTriggers::Ignore))
                return true;
        }
        return false;
    }

    // Follows a washer from the spot over open ground until every surface has a place beside it.
    void Walk(Mission& mission, std::vector<const Washable*> surfaces) {
        const wt::GameObject& spot = *mission.playerRePosTransform;
        const glm::vec3 start = spot.transform().position();
        if (const wt::BoxCollider* solid = SolidAround(start + glm::vec3(0.0f, kChest, 0.0f)))
            return Problem(mission.gameObject(), "playerRePosTransform",
                           "the washing spot at " + At(start) + " is inside '" + solid->gameObject().path() +
                               "': the washer is pushed out of it to wherever there is room");
        // The spot may lie up to kStep above or below the ground found. From here on the search
        // uses the ground's height and not the spot's.
        const std::optional<float> ground = GroundAt(start.x, start.z, start.y);
        if (!ground || std::abs(*ground - start.y) > kStep)
            return Problem(mission.gameObject(), "playerRePosTransform",
                           "the washing spot at " + At(start) + " does not stand on the ground (" +
                               (ground ? Format(start.y - *ground) + " m above what is under it" : "nothing under it") + ")");
        struct Box {
            glm::vec3 min, max;
        };
        // Holds, for each surface, the upright world box a washer has to get into; beside, nearest
        // and surfaces share one index.
        std::vector<Box> beside;
        for (const Washable* surface : surfaces) {
            const auto* filter = surface->GetComponent<wt::MeshFilter>();
            // Sprayable has already turned away surfaces without a ReachMask, so the component is
            // there to read.
            const float margin = surface->GetComponent<ReachMask>()->farDistance;
            // Starts inside out, so the first vertex replaces both corners.
            Box box{glm::vec3(1e9f), glm::vec3(-1e9f)};
            const glm::mat4 toWorld = surface->transform().localToWorldMatrix();
            if (filter && filter->mesh)
                for (const glm::vec3& p : filter->mesh->positions) {
                    // The vertex is moved into the world before the margin is added, which keeps
                    // the margin in metres whatever the object's scale.
                    const glm::vec3 w(toWorld * glm::vec4(p, 1.0f));
                    box.min = glm::min(box.min, w - glm::vec3(margin));
                    box.max = glm::max(box.max, w + glm::vec3(margin));
                }
            beside.push_back(box);
        }
        // The smallest distance seen so far to each surface's box; 0 means a washer got there.
        std::vector<float> nearest(surfaces.size(), 1e9f);
        std::size_t left = surfaces.size();
        // 20 / 0.5 = 40 cells each way, so the search covers a square of at most 81 by 81 places
        // around the spot.
        const int reach = static_cast<int>(kWalkRadius / kCell);
        // Maps each place reached to its ground height, and doubles as the record of places not to
        // queue again.
        std::map<std::pair<int, int>, float> walked{{{0, 0}, *ground}};
        // Places are taken from the front and added at the back, so the search spreads outward
        // evenly, fewest steps first.
        std::deque<std::pair<int, int>> open{{0, 0}};
        const auto place = [&](int i, int j, float y) { return glm::vec3(start.x + static_cast<float>(i) * kCell, y, start.z + static_cast<float>(j) * kCell); };
        while (!open.empty() && left > 0) {
            const auto [i, j] = open.front();
            open.pop_front();
            const glm::vec3 here = place(i, j, walked[{i, j}]);
            for (std::size_t s = 0; s < surfaces.size(); ++s) {
                const Box& box = beside[s];
                // Clamping gives the box's point closest to the washer: with a box from x = 2 to 5
                // and the washer at 1.5, level in z, the distance is 0.5. Within the box's outline
                // it is exactly 0, at any height.
                const glm::vec3 inside = glm::clamp(here, box.min, box.max);
                const float distance = Across(inside, here);
                // Must come before nearest is updated: the old value tells whether this is the
                // first arrival, so a surface is taken off the count once only.
                if (nearest[s] > 0.0f && distance == 0.0f) --left;
                nearest[s] = std::min(nearest[s], distance);
            }
            for (const auto& [di, dj] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const std::pair<int, int> next{i + di, j + dj};
                // Only places that were reached are recorded. One refused from this side can be
                // tried again from another neighbour, whose height may suit it better.
                if (std::abs(next.first) > reach || std::abs(next.second) > reach || walked.count(next)) continue;
                const glm::vec3 there = place(next.first, next.second, 0.0f);
                // The step is measured from the current place and not from the start, so a slope
                // can be climbed bit by bit: three rises of 0.4 pass although they add up to 1.2.
                const std::optional<float> y = GroundAt(there.x, there.z, here.y);
                if (!y || std::abs(*y - here.y) > kStep || Blocked(here, place(next.first, next.second, *y))) continue;
                // Recorded on queueing and not on taking, so two neighbours cannot queue the same
                // place twice.
                walked[next] = *y;
                open.push_back(next);
            }
        }
        // The search has ended with every surface reached or no place left to try; whatever is
        // still above 0 was not reached.
        for (std::size_t s = 0; s < surfaces.size(); ++s)
            if (nearest[s] > 0.0f)
                Problem(mission.gameObject(), "playerRePosTransform",
                        "a washer starting at " + At(start) + " cannot walk up to '" + surfaces[s]->gameObject().path() +
                            "' (the nearest they get is " + Format(nearest[s]) + " m from its side)");
    }

    std::string file_;
    wt::World world_;  // the town's own: its physics answers the rays
    // The top objects of the scene built into world_; every search through the town starts from
    // them.
    std::vector<wt::GameObject*> roots_;
    wt::RoadNavMesh roads_;
    std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> CheckTown(const wt::SceneDocument& town) { return Town(town).Check(); }

std::vector<std::string> CheckTowns() {
    std::vector<std::string> problems;
    for (const std::string& name : wt::BuildList::Get().names()) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        if (name.rfind("GamePlay Theme", 0) != 0) continue;
        const std::string path = wt::SceneManager::ScenePath(name);
        std::string text;
        std::string error;
        wt::SceneDocument document;
        // Parsing is tried only after a successful read, and a scene that fails either step adds
        // nothing to the result.
        if (!wt::Assets::ReadFile(path, text, error) || !wt::ParseSceneDocument(path, text, document, error)) continue;  // reported already
        for (std::string& problem : CheckTown(document)) problems.push_back(std::move(problem));
    }
    return problems;
}

}  // namespace washtown
