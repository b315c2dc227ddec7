#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/scene/Prefab.h"

namespace wt {

class RoadNavigator;

// The route drawn on the road itself: copies of a marker (a flat chevron)
// laid along the navigator's route ahead of the player, each pointing the way.
class RouteGuide : public Component {
public:
    static void Reflect(TypeBuilder<RouteGuide>& t);

    Ref<RoadNavigator> navigator;
    std::shared_ptr<Prefab> marker;
    int count = 14;          // markers ahead of the player
    float spacing = 6.0f;    // m between them
    float lift = 0.06f;      // m above the route, so they sit on the asphalt

protected:
    void Start() override;
    void LateUpdate() override;

private:
    std::vector<Ref<GameObject>> markers_;
};

}  // namespace wt
