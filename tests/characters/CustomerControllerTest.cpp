/*
 * Walks a customer along a chain of waypoints and checks which one it heads for next, when the end
 * of the route is announced and which animator flags are set. The fixture builds the scene, keeps
 * the lifecycle suspended until the settings are in place, then counts route ends. Most tests need
 * no movement: they hand a waypoint's collider straight to the trigger callback, which counts as
 * an arrival if that waypoint is the current target. The last test lets frames and physics steps
 * do the same work for real.
 */
#include "characters/CustomerController.h"
#include "platform/physics/PhysicsScene.h"

namespace washtown::testing {
namespace {

// A customer with a route of waypoints laid out along +Z, 3 units apart.
class Customer : public PhysicsScene {
protected:
    // Start-up must find the route, loop and patrolOnce already set, because it checks them and
    // may change loop; hence the suspended lifecycle and the single step after it resumes. A test
    // may call this repeatedly: the pointers then refer to the newest customer, and nothing here
    // removes the earlier ones.
    void Build(int waypointCount, bool loop, bool patrolOnce) {
        world.SuspendLifecycle();
        wt::GameObject& object = world.CreateObject("Customer");
        animator = &object.AddComponent<wt::Animator>();
        wt::GameObject& route = world.CreateObject("Route", &object.transform());
        for (int i = 0; i < waypointCount; ++i) {
            wt::GameObject& point = world.CreateObject("WP " + std::to_string(i), &route.transform());
            point.SetTag("WayPoint");
            // Counting from i + 1 keeps the first waypoint off the customer's own position: i = 0
            // gives z = 3, i = 1 gives z = 6.
            point.transform().localPosition = {0.0f, 0.0f, 3.0f * static_cast<float>(i + 1)};
            auto& sphere = point.AddComponent<wt::SphereCollider>();
            sphere.SetTrigger(true);
            sphere.SetRadius(0.5f);
            point.AddComponent<Waypoint>().sphereCollider = &sphere;
        }
        customer = &object.AddComponent<CustomerController>();
        customer->waypointsContainer = &route;
        customer->loop = loop;
        customer->patrolOnce = patrolOnce;
        customer->onRoutEnded.AddListener([this] { ++routeEnds; });
        world.ResumeLifecycle();
        Steps(1);
    }

    // Finds the target by identity in the customer's own list; -1 means the current waypoint is
    // not in it.
    int TargetIndex() const {
        for (std::size_t i = 0; i < customer->waypoints.size(); ++i)
            if (customer->waypoints[i] == customer->currentWaypoint) return static_cast<int>(i);
        return -1;
    }

    // Walks by arrivals alone: the visited indices until the route ends or `arrivals` are made.
    std::vector<int> Arrive(int arrivals) {
        std::vector<int> visited;
        // A looping route never ends by itself, so the arrival count bounds it. routeEnds has to
        // be 0 on entry, otherwise nothing is visited.
        for (int i = 0; i < arrivals && routeEnds == 0; ++i) {
            // The index is noted before the arrival, since the callback moves the target on.
            visited.push_back(TargetIndex());
            customer->OnTriggerEnter(*customer->currentWaypoint->SphereCollider());
        }
        return visited;
    }

    wt::Animator* animator = nullptr;
    CustomerController* customer = nullptr;
    int routeEnds = 0;
};

TEST_F(Customer, WalksItsRouteInTheOrderItsSettingsGive) {
    struct Case {
        const char* what;
        int waypoints;
        bool loop;
        bool patrolOnce;
        // The length doubles as the number of arrivals to make.
        std::vector<int> visits;
        bool ends;
    };
    // In the first row the walk turns round at 3, comes back to 1 and turns again there, so index
    // 0 is visited once. Turning at 1 would leave a two-waypoint route nowhere to go, which is why
    // that row does return to 0.
    const Case cases[] = {
        {"four looping: back to the second, never the first", 4, true, false, {0, 1, 2, 3, 2, 1, 2, 3, 2, 1}, false},
        {"two looping alternate", 2, true, false, {0, 1, 0, 1, 0, 1}, false},
        {"patrol once stops at the end even when looping", 3, true, true, {0, 1, 2}, true},
        {"three without loop", 3, false, false, {0, 1, 2}, true},
        {"one without loop ends on arrival", 1, false, false, {0}, true},
        {"one looping is walked once", 1, true, false, {0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Left over from an ended route, the count would stop Arrive before its first arrival.
        routeEnds = 0;
        Build(c.waypoints, c.loop, c.patrolOnce);
        customer->SetWalk(true);
        EXPECT_TRUE(animator->GetBool("Walking"));
        // A route that ends too early gives a shorter list and fails here; one that should have
        // ended but did not is caught by the count below.
        EXPECT_EQ(Arrive(static_cast<int>(c.visits.size())), c.visits);
        EXPECT_EQ(routeEnds, c.ends ? 1 : 0);
        EXPECT_EQ(animator->GetBool("Walking"), !c.ends);
        if (c.ends) {
            EXPECT_EQ(TargetIndex(), c.waypoints - 1);  // settles on the last one reached
        }
    }
}

TEST_F(Customer, ALoopingRouteOfOneWaypointIsRefusedWithAWarning) {
    // Start-up has already run when this returns, so the warning is logged and loop is switched
    // off before any walking.
    Build(1, true, false);
    EXPECT_TRUE(log.Contains(wt::LogLevel::Warning,
                             "Customer 'Customer': a looping route needs two waypoints; it walks once"));
    EXPECT_FALSE(customer->loop);
}

TEST_F(Customer, TouchingAWaypointOtherThanTheTargetChangesNothing) {
    Build(3, false, false);
    customer->SetWalk(true);
    int reached = 0;
    customer->onReachedWaypoint.AddListener([&] { ++reached; });
    // The target is index 0, so the collider of index 2 must neither advance the route nor raise
    // the event.
    customer->OnTriggerEnter(*customer->waypoints[2]->SphereCollider());
    EXPECT_EQ(TargetIndex(), 0);
    EXPECT_EQ(reached, 0);
}

TEST_F(Customer, AWalkingCustomerIgnoresTalkingRequestsAnIdleOneTalks) {
    Build(2, false, false);
    customer->SetTalkingState(true);
    EXPECT_TRUE(customer->talkingState);
    EXPECT_TRUE(animator->GetBool("Talking"));
    // Talking is switched off before the walk starts, so the false values below can only come from
    // the refused request.
    customer->SetTalkingState(false);
    customer->SetWalk(true);
    customer->SetTalkingState(true);
    EXPECT_FALSE(customer->talkingState);
    EXPECT_FALSE(animator->GetBool("Talking"));
    EXPECT_TRUE(animator->applyRootMotion());
}

// End to end: frames move the customer, the physics step reports the spheres.
TEST_F(Customer, WalksToEachWaypointAndStopsAtTheLast) {
    Build(2, false, false);
    wt::GameObject& body = customer->gameObject();
    // The physics step needs a collider and a body on the customer to report overlaps; a kinematic
    // body is not pulled by gravity while the frames move it.
    body.AddComponent<wt::SphereCollider>().SetRadius(0.3f);
    body.AddComponent<wt::Rigidbody>().SetKinematic(true);
    customer->walkSpeed = 5.0f;
    customer->turnSpeed = 10.0f;
    std::vector<std::string> reached;
    for (const auto& waypoint : customer->waypoints)
        waypoint->onReached.AddListener([&, name = waypoint->gameObject().name()] { reached.push_back(name); });
    body.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});  // facing away along +X: it has to turn
    customer->SetWalk(true);
    // The path is 6 units, 1.2 s at speed 5, and the quarter turn adds to that; the steps have to
    // cover both.
    Steps(150);
    EXPECT_EQ(reached, (std::vector<std::string>{"WP 0", "WP 1"}));
    EXPECT_EQ(routeEnds, 1);
    // The spheres, radii 0.3 and 0.5, already touch 0.8 units before a waypoint, at z = 5.2 for
    // the last one. The customer therefore has to walk on after the arrival is reported to stand
    // at z = 6.
    EXPECT_NEAR(glm::distance(body.transform().position(), glm::vec3(0.0f, 0.0f, 6.0f)), 0.0f, 1e-3f);
    EXPECT_NEAR(body.transform().eulerAngles().x, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace washtown::testing
