/*
 * Checks a checkpoint trigger mostly by calling its enter, stay and exit handlers by hand with
 * prepared colliders, and once by letting the physics step drive a body through the volume. An
 * entry is reported twice, through the trigger's own event and through the gameplay manager, and
 * the fixture records both. The managers are optional, so a test that needs them must add them
 * before it creates a vehicle.
 */
#include "gameplay/ControllerManager.h"
#include "gameplay/GamePlayManager.h"
#include "missions/Trigger.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/vehicle/VehicleController.h"

namespace washtown::testing {
namespace {

// A checkpoint with its managers, and counters on everything it reports.
class Checkpoint : public PhysicsScene {
protected:
    Checkpoint() {
        // The trigger sits on the same object as the box collider, which exists by now because
        // member initialisers run before this body.
        trigger = &volume.gameObject().AddComponent<Trigger>();
        volume.SetTrigger(true);
        trigger->otherTagsToDetect = {"Dummie"};
        trigger->events.onTriggerEnter.AddListener([this] { ++enters; });
        trigger->events.onTriggerStay.AddListener([this] { ++stays; });
        trigger->events.onTriggerExit.AddListener([this] { ++exits; });
    }

    // Kept out of the constructor so that a test can run the trigger with no managers in the
    // world. Until this is called both manager pointers stay null.
    void AddManagers() {
        wt::GameObject& managers = world.CreateObject("Managers");
        controller = &managers.AddComponent<ControllerManager>();
        gameplay = &managers.AddComponent<GamePlayManager>();
        gameplay->events.onPlayerReachedCheckPoint.AddListener([this](bool inVehicle) { checkpoints.push_back(inVehicle); });
    }

    // A vehicle root carrying the controller, with a body collider below it.
    wt::Collider& Vehicle(const char* bodyTag) {
        wt::GameObject& root = world.CreateObject("Car");
        // Gravity would give the car speed of its own within a step and spoil the check that a
        // halted car stays at rest.
        root.AddComponent<wt::Rigidbody>().SetUseGravity(false);
        auto& vehicle = root.AddComponent<wt::VehicleController>();
        // Each new vehicle replaces the previous one as the active vehicle. Without a controller
        // the car is built but registered nowhere.
        if (controller) controller->activeVehicleController = &vehicle;
        // The collider goes on a child, so a handler given this collider finds the vehicle
        // controller on the parent and not on the collider's own object.
        wt::GameObject& body = world.CreateObject("Body", &root.transform());
        body.SetTag(bodyTag);
        return body.AddComponent<wt::BoxCollider>();
    }

    wt::Collider& Tagged(const char* tag) {
        wt::GameObject& object = world.CreateObject(std::string("thing ") + tag);
        object.SetTag(tag);
        object.transform().SetPosition({0.0f, 50.0f, 0.0f});  // far from the volume: calls are made by hand
        return object.AddComponent<wt::BoxCollider>();
    }

    wt::BoxCollider& volume = Box("checkpoint", glm::vec3(0.0f), glm::vec3(4.0f));
    Trigger* trigger = nullptr;
    ControllerManager* controller = nullptr;
    GamePlayManager* gameplay = nullptr;
    int enters = 0, stays = 0, exits = 0;
    std::vector<bool> checkpoints;
};

TEST_F(Checkpoint, CountsEntriesByTagOrVehicleRootButStayAndExitByTagOnly) {
    AddManagers();
    struct Case {
        const char* what;
        bool vehicle;
        const char* tag;
        bool entryCounts;
        bool stayAndExitCount;
    };
    // The third row separates the two rules: "Body" is not a counted tag, so the vehicle above it
    // alone admits the entry, giving one enter but no stay and no exit.
    const Case cases[] = {
        {"the main tag", false, "Player", true, true},
        {"one of the other tags", false, "Dummie", true, true},
        {"a vehicle body with an uncounted tag", true, "Body", true, false},
        {"an uncounted tag without a vehicle", false, "Tire", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one trigger and its listeners, so counts from the row before must be
        // cleared.
        enters = stays = exits = 0;
        checkpoints.clear();
        wt::Collider& other = c.vehicle ? Vehicle(c.tag) : Tagged(c.tag);
        trigger->OnTriggerEnter(other);
        trigger->OnTriggerStay(other);
        trigger->OnTriggerExit(other);
        EXPECT_EQ(enters, c.entryCounts ? 1 : 0);
        EXPECT_EQ(checkpoints.size(), c.entryCounts ? 1u : 0u);
        EXPECT_EQ(stays, c.stayAndExitCount ? 1 : 0);
        EXPECT_EQ(exits, c.stayAndExitCount ? 1 : 0);
    }
}

TEST_F(Checkpoint, ReportsTheInVehicleFlagAndHaltsAVehicleForOneFrame) {
    AddManagers();
    wt::Collider& body = Vehicle("Body");
    wt::Rigidbody& car = *body.transform().parent()->gameObject().GetComponent<wt::Rigidbody>();
    car.SetVelocity({0.0f, 0.0f, 8.0f});
    controller->playerIsInVehicle = true;
    trigger->OnTriggerEnter(body);
    EXPECT_EQ(checkpoints, std::vector<bool>{true});
    // The halt takes hold inside the entry call, before any physics step has run.
    EXPECT_TRUE(car.isKinematic());
    Steps(1);
    EXPECT_FALSE(car.isKinematic());
    // The earlier speed of 8 is not given back once the body is released.
    EXPECT_LT(glm::length(car.velocity()), 1e-3f);

    controller->playerIsInVehicle = false;
    trigger->OnTriggerEnter(Tagged("Player"));
    // The second entry is appended to the first. The outer parentheses keep the macro from
    // splitting its arguments at the comma inside the braces.
    EXPECT_EQ(checkpoints, (std::vector<bool>{true, false}));
}

TEST_F(Checkpoint, WithoutManagersAnEntryRaisesOnlyTheTriggerEvent) {
    // No active vehicle is registered here, so the entry has to be recognised from the collider
    // alone.
    trigger->OnTriggerEnter(Vehicle("Body"));
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(checkpoints.empty());
}

TEST_F(Checkpoint, FirstFrameMovesCamerasAndDummyToTheTriggersParent) {
    wt::GameObject& place = world.CreateObject("Customer place");
    volume.transform().SetParent(&place.transform());
    wt::GameObject& cams = world.CreateObject("Dialogue cams", &volume.transform());
    wt::GameObject& dummy = world.CreateObject("Dummy", &volume.transform());
    // Both start inactive, so the move has to work on inactive objects, and only the later
    // enabling call can account for their being active at the end.
    cams.SetActive(false);
    dummy.SetActive(false);
    trigger->dialogueCams = &cams;
    trigger->dummyPlayer = &dummy;
    // The first step lifts both objects out from under the trigger, making them its siblings under
    // the place.
    Steps(1);
    EXPECT_EQ(cams.transform().parent(), &place.transform());
    EXPECT_EQ(dummy.transform().parent(), &place.transform());
    trigger->EnablePlayerAndDialogueCams();
    EXPECT_TRUE(cams.activeSelf());
    EXPECT_TRUE(dummy.activeSelf());
}

// End to end: a player body moves through the volume under the physics step.
TEST_F(Checkpoint, ABodyDrivenThroughTheVolumeReachesTheCheckpointOnce) {
    AddManagers();
    wt::Rigidbody& player = Ball("player", {-4.0f, 0.0f, 0.0f});
    // The tag has to be set before the first step that overlaps the volume, since the entry is
    // judged by it.
    player.gameObject().SetTag("Player");
    player.SetVelocity({5.0f, 0.0f, 0.0f});
    Steps(100);  // 10 units: in, through and out
    // From -4 the body should end near 6; the looser bound only proves that it was not stopped on
    // the way.
    EXPECT_GT(player.transform().position().x, 3.0f);
    EXPECT_EQ(checkpoints, std::vector<bool>{false});
    EXPECT_EQ(enters, 1);
    // Stay repeats for as long as the overlap lasts, so it gets a lower bound, while enter and
    // exit must be exactly one.
    EXPECT_GT(stays, 10);
    EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace washtown::testing
