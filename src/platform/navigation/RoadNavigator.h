#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Engine.h"
#include "platform/navigation/RoadNavMesh.h"

namespace wt {

class NavigatorPlayer;

// The road navigator: builds a navigation mesh from the scene's road surfaces
// when it starts, keeps a route from the player marker to the target point,
// and routes again when the player strays from it. Without roads, or with a
// target no road reaches, it logs one warning naming the scene and the route
// is the straight line to the target.
class RoadNavigator : public Component {
public:
    static void Reflect(TypeBuilder<RoadNavigator>& t);

    void SetTargetPoint(const glm::vec3& target);
    void StopNavigation();
    bool navigating() const { return target_.has_value(); }
    std::optional<glm::vec3> target() const { return target_; }
    // From the player to the target: road corners, or the two end points when no road leads there.
    const std::vector<glm::vec3>& route() const { return route_; }
    bool onRoads() const { return routeOnRoads_; }
    int reroutes() const { return reroutes_; }
    // Builds the mesh from every road surface of the loaded scenes; false when there is none.
    bool BuildMesh();
    const RoadNavMesh& mesh() const { return mesh_; }

    Ref<GameObject> destination;   // navigated to from the first frame, when set in the scene
    float rerouteDistance = 8.0f;  // m off the route before it is planned again
    float arriveDistance = 4.0f;   // m from the target that count as there

protected:
    void Start() override;
    void Update() override;

private:
    NavigatorPlayer* FindPlayer();
    void Plan(const glm::vec3& from);
    void Advance(const glm::vec3& at);
    float DistanceFromRoute(const glm::vec3& at) const;
    void WarnOnce(bool& warned, const std::string& text);
    std::string SceneName() const;

    RoadNavMesh mesh_;
    bool built_ = false;
    std::optional<glm::vec3> target_;
    std::vector<glm::vec3> route_;
    bool routeOnRoads_ = false;
    int reroutes_ = 0;
    Ref<NavigatorPlayer> player_;
    bool warnedNoRoads_ = false;
    bool warnedUnreachable_ = false;
};

}  // namespace wt
