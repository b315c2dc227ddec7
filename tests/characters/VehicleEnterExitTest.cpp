/*
 * Takes a character into a car and out again. The door trigger stores a player who comes near;
 * entering seats the character at once but hands over the driving only after a five-second wait;
 * leaving takes control away first and releases the character after its own wait. The fixture
 * wires character, door, car and manager together and counts the events they raise. The test
 * suites are aliases of that one fixture, and most walk to the door before entering.
 */
#include <gtest/gtest.h>

#include "characters/CarEnterTrigger.h"
#include "characters/CharacterContainer.h"
#include "characters/Player.h"
#include "characters/VehicleEnterExit.h"
#include "gameplay/ControllerManager.h"
#include "platform/enterexit/EnterExit.h"
#include "platform/enterexit/EnterExitPlayer.h"
#include "platform/enterexit/EnterExitVehicle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "support/HeadlessWorld.h"
#include "support/TestCar.h"

namespace washtown::testing {
namespace {

// Shares x and z with the door's local position below. The door box is 1.6 wide, so along x it
// reaches from -2.7 to -1.1 in the car's space; the far point at -12 is well outside.
constexpr glm::vec3 kAtTheDoor{-1.9f, 1.1f, 0.4f};
constexpr glm::vec3 kFarAway{-12.0f, 1.1f, 0.0f};

// A walking character, a car with its door trigger and the controller
// manager that listens to both, as the controller scene wires them.
class EnterExitFixture : public HeadlessWorld {
protected:
    EnterExitFixture() {
        Ground(world);
        character.SetTag("Player");
        character.transform().SetPosition(kFarAway);
        character.AddComponent<wt::CharacterController>();
        playerSide = &character.AddComponent<wt::EnterExitPlayer>();
        character.AddComponent<Player>();
        container.AddComponent<CharacterContainer>().playerTransform = &character;
        manager.playerContainer = container.GetComponent<CharacterContainer>();

        // Control starts switched off, so finding it on later proves that boarding gave it.
        car.controller.SetCanControl(false);
        car.object.AddComponent<wt::EnterExitVehicle>().getOutPoint = &getOut;
        getOut.transform().SetParent(&car.object.transform(), false);
        getOut.transform().localPosition = {-2.5f, 0.1f, 0.0f};
        door.transform().SetParent(&car.object.transform(), false);
        door.transform().localPosition = {-1.9f, 1.0f, 0.4f};
        door.AddComponent<wt::BoxCollider>().SetSize({1.6f, 2.0f, 1.6f});
        trigger = &door.AddComponent<CarEnterTrigger>();
        vehicle = &car.object.AddComponent<VehicleEnterExit>();
        vehicle->getOutPosition = &getOut;
        trigger->enterExitComponent = vehicle;
        manager.activePlayerVehicle = vehicle;

        vehicle->events.onPlayerEnterTrigger.AddListener([this] { ++enteredTrigger; });
        vehicle->events.onPlayerExitTrigger.AddListener([this] { ++leftTrigger; });
        vehicle->events.onPlayerSitsIn.AddListener([this] { ++satIn; });
        vehicle->events.onPlayerGetsOut.AddListener([this] { ++gotOut; });
        manager.Events().onPlayerNearVehicleDoor.AddListener([this] { ++nearDoor; });
        // These notifications are reached through a static call and do not belong to the fixture's
        // world, unlike the listeners above, so the connection is kept for the destructor.
        exited = wt::EnterExit::notifications().onPlayerExitedVehicle.AddListener([this](wt::VehicleHandover) { ++exitedVehicle; });
        Seconds(0.5f);
    }
    // The listener captures this fixture; left connected, it would be called after the fixture is
    // gone.
    ~EnterExitFixture() override { exited.Disconnect(); }

    // Jumps rather than walks; the frames give the door trigger time to notice the character
    // arriving or leaving.
    void Walk(const glm::vec3& to) {
        character.transform().SetPosition(to);
        Frames(3);
    }
    // Runs just past the five-second wait, so on return the player is inside and the car can be
    // driven.
    void Board() {
        Walk(kAtTheDoor);
        vehicle->EnterVehicle();
        Seconds(5.1f);
    }

    struct Car {
        // Members are initialised in the order they are declared, so controller has to stay before
        // object, which is taken from it.
        explicit Car(wt::World& world) : controller(TestCar(world)), object(controller.gameObject()) {}
        wt::VehicleController& controller;
        wt::GameObject& object;
    };

    // Declaration order matters in this block: the container must exist before the character
    // created under it, and the constructor body uses them all.
    ControllerManager& manager = world.CreateObject("[Controller Manager]").AddComponent<ControllerManager>();
    wt::GameObject& container = world.CreateObject("Player container");
    wt::GameObject& character = world.CreateObject("Character", &container.transform());
    wt::EnterExitPlayer* playerSide = nullptr;
    Car car{world};
    wt::GameObject& getOut = world.CreateObject("Get out");
    wt::GameObject& door = world.CreateObject("Door");
    CarEnterTrigger* trigger = nullptr;
    VehicleEnterExit* vehicle = nullptr;
    wt::Connection exited;
    int enteredTrigger = 0, leftTrigger = 0, satIn = 0, gotOut = 0, nearDoor = 0, exitedVehicle = 0;
};

using DoorTrigger = EnterExitFixture;

TEST_F(DoorTrigger, CountsOnlyATaggedRootWhileWalkingAndLeavingAlwaysClears) {
    struct Case {
        const char* name;
        const char* tag;
        Enums::PlayerMode mode;
        bool counts;
    };
    for (const Case& c : {Case{"walking player", "Player", Enums::PlayerMode::TPS, true},
                          Case{"washing player", "Player", Enums::PlayerMode::FPS, false},
                          Case{"untagged root", "Untagged", Enums::PlayerMode::TPS, false}}) {
        SCOPED_TRACE(c.name);
        // All rows share one scene, so the counts start again for each.
        enteredTrigger = leftTrigger = nearDoor = 0;
        character.SetTag(c.tag);
        manager.currentMode = c.mode;
        Walk(kAtTheDoor);
        EXPECT_EQ(trigger->bcgEnterExitPlayer.get(), c.counts ? playerSide : nullptr);
        EXPECT_EQ(enteredTrigger, c.counts ? 1 : 0);
        EXPECT_EQ(nearDoor, c.counts ? 1 : 0);
        Walk(kFarAway);
        // Leaving goes by the tag alone, not by the mode: the washing player was not counted on
        // arrival, yet its exit is.
        EXPECT_EQ(leftTrigger, c.tag == std::string("Player") ? 1 : 0);
        EXPECT_EQ(trigger->bcgEnterExitPlayer.get(), nullptr);
    }
}

TEST_F(DoorTrigger, LeavingInWashingModeStillClearsTheStoredPlayer) {
    Walk(kAtTheDoor);
    ASSERT_EQ(trigger->bcgEnterExitPlayer.get(), playerSide);
    // The mode changes while the player stands at the door. If leaving checked the mode as
    // arriving does, the stored player would remain.
    manager.currentMode = Enums::PlayerMode::FPS;
    Walk(kFarAway);
    EXPECT_EQ(trigger->bcgEnterExitPlayer.get(), nullptr);
    EXPECT_EQ(leftTrigger, 1);
}

using Boarding = EnterExitFixture;

TEST_F(Boarding, TheCarDrivesOnlyOnceTheFiveSecondWaitIsOver) {
    Walk(kAtTheDoor);
    vehicle->EnterVehicle();
    // One frame is enough for the character to be seated, parented to the car and known to the
    // manager. The vehicle's own flag stays false until the wait is over, so the two flags must
    // not be taken for one another.
    Frames(1);
    EXPECT_TRUE(playerSide->inVehicle());
    EXPECT_TRUE(character.transform().IsChildOf(car.object.transform()));
    EXPECT_TRUE(manager.playerIsInVehicle);
    EXPECT_FALSE(character.GetComponent<wt::CharacterController>()->enabled());
    EXPECT_FALSE(vehicle->PlayerIsInVehicle());
    // The throttle is set by hand, so the controller must not read its input axes. Full throttle
    // during the wait shows that the car is held back.
    car.controller.readInputAxes = false;
    car.controller.throttleInput = 1.0f;
    // Just under five seconds in total; the 0.3 s further down goes past the mark.
    Seconds(4.8f);
    EXPECT_LT(car.controller.speed(), 0.5f);
    EXPECT_EQ(satIn, 0);
    Seconds(0.3f);
    EXPECT_EQ(satIn, 1);
    EXPECT_TRUE(vehicle->PlayerIsInVehicle());
    EXPECT_TRUE(car.controller.canControl);
    EXPECT_TRUE(car.controller.engineRunning);
    Seconds(2.0f);
    EXPECT_GT(car.controller.speed(), 10.0f);
}

TEST_F(Boarding, ASecondEnterWhileBoardingBoardsAgainButNotOnceInside) {
    Walk(kAtTheDoor);
    vehicle->EnterVehicle();
    Seconds(1.0f);
    // A second wait begins one second into the first, so they end at about 5 s and 6 s. The seven
    // seconds waited in all cover both, which gives two sit-in events.
    vehicle->EnterVehicle();
    Seconds(6.0f);
    EXPECT_EQ(satIn, 2);
    // The player is inside by now, so this call adds no third event.
    vehicle->EnterVehicle();
    Seconds(6.0f);
    EXPECT_EQ(satIn, 2);
}

TEST_F(Boarding, ExitWhileOutsideDoesNothing) {
    // The character is still far away and outside; six seconds is longer than the wait, so a late
    // event would show too.
    vehicle->ExitVehicle();
    Seconds(6.0f);
    EXPECT_EQ(gotOut, 0);
    EXPECT_EQ(exitedVehicle, 0);
}

using Leaving = EnterExitFixture;

TEST_F(Leaving, ControlStopsAtOnceAndTheCharacterGetsOutAtTheGetOutPoint) {
    Board();
    vehicle->ExitVehicle();
    Frames(1);
    // Checked after one frame, long before the character is out: the car must not be driven during
    // the wait.
    EXPECT_FALSE(car.controller.canControl);
    EXPECT_FALSE(car.controller.engineRunning);
    Seconds(5.1f);
    EXPECT_EQ(gotOut, 1);
    EXPECT_EQ(exitedVehicle, 1);
    EXPECT_FALSE(playerSide->inVehicle());
    EXPECT_FALSE(vehicle->PlayerIsInVehicle());
    EXPECT_FALSE(manager.playerIsInVehicle);
    // The character began under the container but gets out at the top level of the scene, not back
    // under its old parent.
    EXPECT_EQ(character.transform().parent(), nullptr);
    const glm::vec3 offset = character.transform().position() - getOut.transform().position();
    // Only the ground distance is compared; the height may differ from the get-out point's.
    EXPECT_LT(glm::length(glm::vec2(offset.x, offset.z)), 0.3f);
    EXPECT_TRUE(character.GetComponent<wt::CharacterController>()->enabled());
}

TEST_F(Leaving, AboveTheExitSpeedLimitThePlayerStaysInTheCar) {
    Board();
    car.controller.readInputAxes = false;
    car.controller.throttleInput = 1.0f;
    while (car.controller.speed() < 40.0f) Frames(1);
    vehicle->ExitVehicle();
    Seconds(5.1f);
    // Guards the setup: engine and control are off during the wait, and a car that had slowed down
    // too far would let the player out and prove nothing about the limit.
    ASSERT_GT(car.controller.speed(), 5.0f);
    EXPECT_EQ(exitedVehicle, 0);
    EXPECT_TRUE(playerSide->inVehicle());
    EXPECT_TRUE(manager.playerIsInVehicle);
    EXPECT_FALSE(vehicle->PlayerIsInVehicle());  // the sequence still ends
}

}  // namespace
}  // namespace washtown::testing
