#pragma once
#include <vector>

#include "missions/Waypoint.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"

namespace washtown {

// A customer character: walks a route of waypoints in order, optionally back
// and forth, and switches its talking pose. Idle (no target) it may talk;
// once given a target it never returns to idle.
class CustomerController : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<CustomerController>& t);

    // Targets the waypoint at `wpIndex` whatever `walkState` is.
    void SetWalk(bool walkState);
    // Ignored once the customer has a target.
    void SetTalkingState(bool newTalkingState);

    void OnTriggerEnter(wt::Collider& other) override;

    wt::Ref<wt::Animator> animator;
    std::vector<wt::Ref<Waypoint>> waypoints;
    int wpIndex = 0;
    int incre_Decre_ment = 1;
    float walkSpeed = 1.0f;
    float turnSpeed = 1.0f;  // radians per second
    wt::Ref<wt::GameObject> waypointsContainer;
    bool patrolOnce = false;
    bool loop = false;
    wt::GameEvent<> onReachedWaypoint;
    wt::GameEvent<> onRoutEnded;
    bool talkingState = false;
    wt::Ref<Waypoint> currentWaypoint;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void CollectWaypoints();
    void AdvanceRoute();
    void Target(int index);
    void WalkTowardTarget();
};

}  // namespace washtown
