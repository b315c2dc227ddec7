/*
 * Builds small object trees in code, runs the data checks on each, and expects either one exact
 * problem text or none. Each table case pairs a builder with the kind of file it stands for. The
 * loop gives each case a new world, passes the built root to the checks and compares the result.
 */
#include <functional>

#include <gtest/gtest.h>

#include "characters/CarEnterTrigger.h"
#include "platform/navigation/RoadNavigator.h"
#include "platform/navigation/RoadSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/DataChecks.h"
#include "support/HeadlessWorld.h"
#include "support/TestCar.h"

namespace washtown::testing {
namespace {

using DataChecks = HeadlessWorld;

// Each case builds what a file would and expects the one problem named, or none.
TEST_F(DataChecks, NameTheFileObjectAndFieldOfVehiclesDoorsAndRoadsThatCannotWork) {
    using Kind = wt::DataChecks::Kind;
    struct Case {
        const char* name;
        Kind kind;
        // The returned object must live in the world passed in, since the loop uses the reference
        // after the builder returns. std::function lets plain lambdas and those capturing
        // bareVehicle share one table.
        std::function<wt::GameObject&(wt::World&)> build;
        const char* expected;  // null: no problem
    };
    // A vehicle with neither wheels, body nor collider. Each faulty case adds everything except
    // the part it is about, so that only one problem remains.
    const auto bareVehicle = [](wt::World& w) -> wt::GameObject& {
        wt::GameObject& car = w.CreateObject("Van");
        car.AddComponent<wt::VehicleController>();
        return car;
    };
    const Case cases[] = {
        {"a whole car", Kind::Prefab, [](wt::World& w) -> wt::GameObject& { return TestCar(w).gameObject(); }, nullptr},
        {"no wheels", Kind::Prefab,
         [&](wt::World& w) -> wt::GameObject& {
             wt::GameObject& car = bareVehicle(w);
             car.AddComponent<wt::BoxCollider>();
             car.AddComponent<wt::Rigidbody>();
             return car;
         },
         "v.json: object 'Van', field 'wheels': a vehicle needs VehicleWheel children"},
        {"no body", Kind::Prefab,
         [&](wt::World& w) -> wt::GameObject& {
             wt::GameObject& car = bareVehicle(w);
             // The wheel goes on a child object, as the check looks for VehicleWheel children.
             w.CreateObject("Wheel", &car.transform()).AddComponent<wt::VehicleWheel>();
             return car;
         },
         "v.json: object 'Van', field 'body': a vehicle needs a Rigidbody and a collider on its own object"},
        {"a door of nobody", Kind::Prefab,
         [](wt::World& w) -> wt::GameObject& {
             wt::GameObject& door = w.CreateObject("Door");
             door.AddComponent<wt::BoxCollider>();
             door.AddComponent<CarEnterTrigger>();
             return door;
         },
         "v.json: object 'Door', field 'enterExitComponent': the door trigger reports to no VehicleEnterExit"},
        {"a navigator without roads", Kind::Scene,
         [](wt::World& w) -> wt::GameObject& {
             wt::GameObject& navigator = w.CreateObject("Navigator");
             navigator.AddComponent<wt::RoadNavigator>();
             return navigator;
         },
         "v.json: object 'Navigator', field 'roads': the scene has no RoadSurface for routes to follow"},
        {"a navigator with a road", Kind::Scene,
         [](wt::World& w) -> wt::GameObject& {
             wt::GameObject& navigator = w.CreateObject("Navigator");
             navigator.AddComponent<wt::RoadNavigator>();
             // Placed under the navigator because the checks receive a single root, which must
             // therefore contain both.
             w.CreateObject("Road", &navigator.transform()).AddComponent<wt::RoadSurface>();
             return navigator;
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per case keeps objects of earlier cases out of the checks. It is declared
        // before root, and has to outlive it.
        wt::World scratch;
        wt::GameObject& root = c.build(scratch);
        const std::vector<std::string> problems = wt::DataChecks::Run("v.json", {&root}, c.kind);
        if (!c.expected) {
            // The message is evaluated only when the expectation fails, so front() is never called
            // on an empty list.
            EXPECT_TRUE(problems.empty()) << problems.front();
            continue;
        }
        // Guards front() below. As a fatal check it also ends the test, leaving later cases unrun.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems.front(), c.expected);
    }
}

}  // namespace
}  // namespace washtown::testing
