/*
 * Walks a character along a list of waypoints. SetWalk picks the target from wpIndex, and from
 * then on Update turns and moves the character toward it each frame. Touching that waypoint's
 * trigger raises onReachedWaypoint, which the listener added in Start answers with AdvanceRoute:
 * it targets the next waypoint, reverses or ends the route. The route therefore advances on
 * trigger contact, not on distance.
 */
#include "characters/CustomerController.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Reflection.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"

namespace washtown {

WT_REGISTER_COMPONENT(CustomerController);

void CustomerController::Reflect(wt::TypeBuilder<CustomerController>& t) {
    t.Field("animator", &CustomerController::animator)
        .Field("waypoints", &CustomerController::waypoints)
        .Field("wpIndex", &CustomerController::wpIndex)
        .Field("incre_Decre_ment", &CustomerController::incre_Decre_ment)
        .Field("walkSpeed", &CustomerController::walkSpeed)
        .Field("turnSpeed", &CustomerController::turnSpeed)
        .Field("waypointsContainer", &CustomerController::waypointsContainer)
        .Field("patrolOnce", &CustomerController::patrolOnce)
        .Field("loop", &CustomerController::loop)
        .Field("talkingState", &CustomerController::talkingState)
        .Event("onReachedWaypoint", &CustomerController::onReachedWaypoint)
        .Event("onRoutEnded", &CustomerController::onRoutEnded)
        .Method("SetWalk", &CustomerController::SetWalk)
        .Method("SetTalkingState", &CustomerController::SetTalkingState);
}

namespace {

// Turns `from` toward `to` by at most `maxRadians`, keeping its length.
glm::vec3 RotateTowards(const glm::vec3& from, const glm::vec3& to, float maxRadians) {
    constexpr float kTiny = 1e-6f;
    const float length = glm::length(from);
    if (length < kTiny || glm::length(to) < kTiny) return from;
    const glm::vec3 a = from / length;
    const glm::vec3 b = glm::normalize(to);
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
    // clamp prevents that.
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    if (angle <= maxRadians) return b * length;
    glm::vec3 axis = glm::cross(a, b);
    if (glm::length(axis) < kTiny) axis = glm::vec3(0.0f, 1.0f, 0.0f);  // straight behind: turn about the vertical
    // Turns by exactly the allowed step: at a turnSpeed of 1 and a frame of 0.02 seconds that is
    // 0.02 radians, so a quarter turn takes about 79 frames.
    return glm::angleAxis(maxRadians, glm::normalize(axis)) * a * length;
}

glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxDistance) {
    const glm::vec3 offset = to - from;
    const float distance = glm::length(offset);
    // A target within reach is returned exactly, so the walk never overshoots: from 0 to 2.5 in
    // steps of 1 it goes 1, 2, 2.5. The zero test keeps the division below from a zero distance.
    if (distance <= maxDistance || distance == 0.0f) return to;
    return from + offset / distance * maxDistance;
}

}  // namespace

void CustomerController::Awake() {
    // The route stays put while the customer walks it.
    if (waypointsContainer) waypointsContainer->transform().SetParent(nullptr);
    // Replaces whatever the reflected animator field held. Uses of it test for null, so a customer
    // without an animator still walks.
    animator = GetComponent<wt::Animator>();
    CollectWaypoints();
}

void CustomerController::CollectWaypoints() {
    // The route comes from the container alone, in the order its children are returned; entries
    // already in the list are dropped.
    waypoints.clear();
    if (waypointsContainer)
        for (Waypoint* waypoint : waypointsContainer->GetComponentsInChildren<Waypoint>(true)) waypoints.emplace_back(waypoint);
    // Reversing at the only waypoint would target index -1.
    if (loop && waypoints.size() < 2) {
        wt::Log::Warning("Customer '" + gameObject().path() + "': a looping route needs two waypoints; it walks once");
        loop = false;
    }
}

void CustomerController::Start() {
    wt::Ref<CustomerController> self(this);
    onReachedWaypoint.AddListener([self] {
        if (self) self->AdvanceRoute();
    });
}

void CustomerController::Update() {
    if (currentWaypoint) WalkTowardTarget();
    // A tester's shortcut: I starts the walk. Players never get it.
    if (wt::Application::isDevelopmentBuild() && wt::Input::GetKeyDown(wt::Key::I)) SetWalk(true);
}

void CustomerController::WalkTowardTarget() {
    wt::Transform& t = transform();
    const glm::vec3 target = currentWaypoint->transform().position();
    const float dt = wt::Time::deltaTime();
    const glm::vec3 facing = RotateTowards(t.forward(), target - t.position(), turnSpeed * dt);
    // Normalizing a zero vector would put NaN into the rotation, so the old rotation is kept
    // instead.
    if (glm::length(facing) > 0.0f) {
        glm::vec3 euler = wt::EulerFromQuaternion(glm::quatLookAtLH(glm::normalize(facing), glm::vec3(0.0f, 1.0f, 0.0f)));
        euler.x = 0.0f;  // customers stay upright
        t.SetRotation(wt::QuaternionFromEuler(euler));
    }
    // The move heads straight for the target whatever the facing, so a slow turn does not bend the
    // path.
    t.SetPosition(MoveTowards(t.position(), target, walkSpeed * dt));
}

void CustomerController::SetWalk(bool walkState) {
    if (animator) animator->SetBool("Walking", walkState);
    Target(wpIndex);
    // Passing false ends the walking animation and root motion, but Update still carries the
    // customer to the waypoint's exact position.
    if (animator) animator->SetApplyRootMotion(walkState);
}

void CustomerController::Target(int index) {
    if (index < 0 || index >= static_cast<int>(waypoints.size()) || !waypoints[static_cast<std::size_t>(index)]) {
        wt::Log::Warning("Customer '" + gameObject().path() + "' has no waypoint " + std::to_string(index) + " to walk to");
        // The previous target stays in force after a bad index.
        return;
    }
    currentWaypoint = waypoints[static_cast<std::size_t>(index)];
}

void CustomerController::SetTalkingState(bool newTalkingState) {
    if (currentWaypoint) return;
    if (animator) animator->SetApplyRootMotion(false);
    talkingState = newTalkingState;
    if (animator) animator->SetBool("Talking", newTalkingState);
}

void CustomerController::OnTriggerEnter(wt::Collider& other) {
    if (!other.gameObject().CompareTag("WayPoint") || !currentWaypoint) return;
    // Just the current target counts; brushing past another waypoint on the way does not advance
    // the route.
    if (&other.gameObject() != &currentWaypoint->gameObject()) return;
    // Kept before the invoke, so that onReached goes to the waypoint just touched and not to the
    // next target.
    const wt::Ref<Waypoint> reached = currentWaypoint;
    onReachedWaypoint.Invoke();  // the route advance among its listeners may retarget
    if (reached) reached->onReached.Invoke();
}

void CustomerController::AdvanceRoute() {
    // With three waypoints and loop set, the targets run 0, 1, 2, 1, 2, 1. With two they alternate
    // 0, 1, 0, 1.
    const int next = wpIndex + incre_Decre_ment;
    // From 1, not 0: walking back, the route turns at the second waypoint.
    if (next >= 1 && next < static_cast<int>(waypoints.size())) {
        wpIndex = next;
        Target(next);
    } else if (patrolOnce || !loop) {
        SetWalk(false);
        onRoutEnded.Invoke();
    } else {
        // Steps back from the end before flipping the direction: at 2 of three waypoints the next
        // index would be 3, so wpIndex becomes 1 and the step -1.
        wpIndex -= incre_Decre_ment;
        incre_Decre_ment = -incre_Decre_ment;
        Target(wpIndex);
    }
}

}  // namespace washtown
