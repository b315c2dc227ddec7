/*
 * Keeps a polyline from the player to a target point and repairs it as the player moves. Setting a
 * target plans at once if a player is found; Update then either trims the corners already passed
 * or plans again from where the player is. The route has two modes, told apart by routeOnRoads_: a
 * road route found on the mesh, or a two-point straight line that is planned anew every frame. The
 * mesh has to be gathered before the first plan, because planning searches it.
 */
#include "platform/navigation/RoadNavigator.h"

#include <algorithm>

#include "platform/engine/EnabledList.h"
#include "platform/engine/Reflection.h"
#include "platform/navigation/NavigatorPlayer.h"
#include "platform/navigation/RoadSurface.h"

namespace wt {

WT_REGISTER_COMPONENT(RoadNavigator);

namespace {
constexpr float kCornerReached = 3.0f;  // m: a corner this near counts as passed
constexpr float kCornerPassed = 12.0f;  // m: a corner this near, already behind toward the next one, too

// Measured on the ground plane, so height differences do not count. `length` is the squared
// length, which makes t a fraction of the segment: for p (3, 4), a (0, 0), b (10, 0) in x and z, t
// is 30 / 100 = 0.3 and the distance 4. A segment of no length measures to its start.
float DistanceToSegment(const glm::vec3& p, const glm::vec3& a, const glm::vec3& b) {
    const glm::vec2 point(p.x, p.z), start(a.x, a.z), end(b.x, b.z);
    const glm::vec2 along = end - start;
    const float length = glm::dot(along, along);
    const float t = length > 0.0f ? std::clamp(glm::dot(point - start, along) / length, 0.0f, 1.0f) : 0.0f;
    return glm::distance(point, start + along * t);
}
}  // namespace

void RoadNavigator::Reflect(TypeBuilder<RoadNavigator>& t) {
    t.Field("destination", &RoadNavigator::destination)
        .Field("rerouteDistance", &RoadNavigator::rerouteDistance)
        .Field("arriveDistance", &RoadNavigator::arriveDistance)
        .Method("StopNavigation", &RoadNavigator::StopNavigation);
}

std::string RoadNavigator::SceneName() const {
    for (const Scene& scene : gameObject().world().scenes())
        if (scene.handle == gameObject().scene()) return scene.name;
    return "";
}

// The flag belongs to the caller, so each kind of warning is silenced separately and can be armed
// again by clearing its flag.
void RoadNavigator::WarnOnce(bool& warned, const std::string& text) {
    if (warned) return;
    warned = true;
    Log::Warning(text);
}

bool RoadNavigator::BuildMesh() {
    // Set before the work, so a failed attempt also counts and Start does not repeat it.
    built_ = true;
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;
    World& world = gameObject().world();
    for (const Scene& scene : world.scenes())
        for (GameObject* root : world.RootObjects(scene.handle))
            for (const RoadSurface* road : root->GetComponentsInChildren<RoadSurface>()) road->AppendTop(vertices, triangles);
    if (triangles.empty() || !mesh_.Build(vertices, triangles)) {
        WarnOnce(warnedNoRoads_, "RoadNavigator: scene '" + SceneName() + "' has no road meshes; the minimap shows the straight direction");
        return false;
    }
    return true;
}

void RoadNavigator::Start() {
    // The mesh comes first: SetTargetPoint plans immediately and would find no road on an empty
    // mesh.
    if (!built_) BuildMesh();
    if (destination) SetTargetPoint(destination->transform().position());
}

NavigatorPlayer* RoadNavigator::FindPlayer() {
    // Asked every frame until a player appears, so it reads the enabled list, not the tree.
    if (!player_) player_ = EnabledList<NavigatorPlayer>::Of(gameObject().world()).live().front();
    return player_.get();
}

void RoadNavigator::SetTargetPoint(const glm::vec3& target) {
    target_ = target;
    warnedUnreachable_ = false;
    // With the route empty, Update plans as soon as there is a player, whichever mode the last
    // route was in.
    route_.clear();
    if (NavigatorPlayer* player = FindPlayer()) Plan(player->transform().position());
}

void RoadNavigator::StopNavigation() {
    target_.reset();
    route_.clear();
}

void RoadNavigator::Plan(const glm::vec3& from) {
    if (!target_) return;
    route_ = mesh_.FindRoute(from, *target_);
    routeOnRoads_ = !route_.empty();
    // Off the road (a car park, a pavement) the route first leads onto it.
    if (routeOnRoads_) route_.insert(route_.begin(), from);
    if (!routeOnRoads_) {
        // An empty mesh has its own warning in BuildMesh; this one is for a target that the
        // existing roads do not reach.
        if (!mesh_.empty())
            WarnOnce(warnedUnreachable_, "RoadNavigator: no road leads to the target in scene '" + SceneName() +
                                             "'; the minimap shows the straight direction");
        route_ = {from, *target_};
    }
}

// With fewer than two points there is no segment and the result is infinity.
float RoadNavigator::DistanceFromRoute(const glm::vec3& at) const {
    float nearest = std::numeric_limits<float>::infinity();
    for (std::size_t i = 1; i < route_.size(); ++i) nearest = std::min(nearest, DistanceToSegment(at, route_[i - 1], route_[i]));
    return nearest;
}

// Drops the corners the player has reached or gone past, so the route starts where it is.
void RoadNavigator::Advance(const glm::vec3& at) {
    // Needs a route that is not empty; Update checks for two points before it calls this.
    route_.front() = at;
    // The last two points stay, so the target itself is never dropped.
    while (route_.size() > 2) {
        const glm::vec2 here(at.x, at.z), corner(route_[1].x, route_[1].z), next(route_[2].x, route_[2].z);
        const bool reached = glm::distance(here, corner) < kCornerReached;
        // With the corner at (0, 0) and the next at (10, 0), a player at (2, 5) gives a dot
        // product of 20 at 5.4 m and has passed; at (-2, 5) it gives -20 and the corner stays. The
        // distance limit keeps a far corner that merely happens to lie behind.
        const bool past = glm::dot(here - corner, next - corner) > 0.0f && glm::distance(here, corner) < kCornerPassed;
        if (!reached && !past) break;
        route_.erase(route_.begin() + 1);
    }
}

void RoadNavigator::Update() {
    NavigatorPlayer* player = FindPlayer();
    if (!target_ || !player) return;
    const glm::vec3 at = player->transform().position();
    if (!routeOnRoads_) {
        Plan(at);  // straight line, or a road route once one is found
        return;
    }
    // The distance is taken before Advance, which moves the first point onto the player and would
    // make it zero.
    if (route_.size() < 2 || DistanceFromRoute(at) > rerouteDistance) {
        Plan(at);
        // Counts only plans made here, not the straight-line ones above.
        ++reroutes_;
        return;
    }
    Advance(at);
}

}  // namespace wt
