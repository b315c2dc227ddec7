/*
 * Checks that colliders on a body's children act as parts of that body: they move with it, hold it
 * up, fire triggers and can be struck by rays under their own name. The fixture hangs a bumper on
 * a car, and the tests then move, disable or destroy either one and look at positions, contacts
 * and ray hits. The bumper spans y 2.25 to 2.75 and z 1.75 to 2.25 at the start, the car's own box
 * y 2.75 to 3.25.
 */
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsScene.h"

namespace washtown::testing {
namespace {

// A car-like body: a small box of its own and, on a child, a long bumper
// reaching 2 m ahead of it and well below it.
class CompoundBodies : public PhysicsScene {
protected:
    CompoundBodies() {
        car.transform().SetPosition({0.0f, 3.0f, 0.0f});
        car.AddComponent<wt::BoxCollider>().SetSize(glm::vec3(0.5f));
        body = &car.AddComponent<wt::Rigidbody>();
        bumper.transform().localPosition = {0.0f, -0.5f, 2.0f};
        bumper.AddComponent<wt::BoxCollider>().SetSize({2.0f, 0.5f, 0.5f});
    }

    // Must come before the bumper, whose initializer takes this transform as its parent.
    wt::GameObject& car = world.CreateObject("Car");
    wt::GameObject& bumper = world.CreateObject("Bumper", &car.transform());
    wt::Rigidbody* body = nullptr;
};

TEST_F(CompoundBodies, AChildColliderMovesWithTheBodyAndCarriesItsWeight) {
    body->SetUseGravity(false);
    body->SetVelocity({0.0f, 0.0f, 5.0f});
    Steps(10);
    // 2 + 5 * 10 * 0.02 = 3: the child's offset plus the distance its parent's body covered.
    EXPECT_NEAR(bumper.transform().position().z, 2.0f + 5.0f * 10 * kStep, 0.02f);
    EXPECT_EQ(bumper.GetComponent<wt::Collider>()->attachedRigidbody(), body);

    // With a second bumper behind, the body falls onto the floor and stands on its bumpers.
    wt::GameObject& rear = world.CreateObject("Rear bumper", &car.transform());
    // Mirrors the front bumper so that the body is held up on both sides of its middle and can
    // come to rest level.
    rear.transform().localPosition = {0.0f, -0.5f, -2.0f};
    rear.AddComponent<wt::BoxCollider>().SetSize({2.0f, 0.5f, 0.5f});
    body->SetUseGravity(true);
    body->SetVelocity(glm::vec3(0.0f));
    // The floor's top is at y = 0.5. A bumper half 0.5 high rests with its middle at 0.75, and the
    // car sits 0.5 above that, at 1.25.
    Box("Floor", {0.0f, 0.0f, 0.0f}, {20.0f, 1.0f, 20.0f});
    Steps(150);
    EXPECT_NEAR(bumper.transform().position().y, 0.75f, 0.05f) << "the bumpers stand on the floor";
    EXPECT_NEAR(car.transform().position().y, 1.25f, 0.05f) << "the body's own box, higher up, never touches it";
    EXPECT_LT(glm::length(body->velocity()), 0.2f);
}

TEST_F(CompoundBodies, ATriggerHearsTheChildEnterAndARayNamesThePartItStruck) {
    wt::BoxCollider& checkpoint = Box("Checkpoint", {0.0f, 2.5f, 6.0f}, {4.0f, 2.0f, 1.0f});
    checkpoint.SetTrigger(true);
    auto& heard = checkpoint.gameObject().AddComponent<ContactCounter>();
    body->SetUseGravity(false);
    Steps(1);

    wt::RaycastHit hit;
    // Coming from z = 10, the ray meets the checkpoint first; ignoring triggers lets it go on to
    // the bumper's front face at z = 2 + 0.25.
    ASSERT_TRUE(wt::Physics::Raycast({0.0f, 2.5f, 10.0f}, {0.0f, 0.0f, -1.0f}, hit, 20.0f,
                                     wt::Physics::kDefaultRaycastLayers, wt::QueryTriggers::Ignore));
    EXPECT_EQ(hit.collider, bumper.GetComponent<wt::Collider>());
    EXPECT_NEAR(hit.point.z, 2.25f, 0.01f);

    // Only the bumper reaches the checkpoint: the body's own box stops 3.5 m short of it.
    body->SetVelocity({0.0f, 0.0f, 3.0f});
    // The bumper's front has 5.5 - 2.25 = 3.25 m to go at 0.06 m per step, about 55 steps, so 60
    // are enough. Stopping at the first enter keeps the car where it was at that moment.
    for (int step = 0; step < 60 && heard.enters == 0; ++step) Steps(1);
    ASSERT_EQ(heard.enters, 1);
    EXPECT_EQ(&heard.last->transform().root().gameObject(), &car) << "the entering collider's root is the car";
    EXPECT_LT(car.transform().position().z, 3.5f);
}

TEST_F(CompoundBodies, APartLeavesWhenDisabledAndABodyTurnedOffLeavesItsPartsStanding) {
    body->SetUseGravity(false);
    Steps(1);
    bumper.GetComponent<wt::Collider>()->SetEnabled(false);
    wt::RaycastHit hit;
    // Writes into the shared hit, so the checks after a successful call read that call's result.
    const auto rayAtBumper = [&] {
        return wt::Physics::Raycast({0.0f, 2.5f, 10.0f}, {0.0f, 0.0f, -1.0f}, hit, 20.0f,
                                    wt::Physics::kDefaultRaycastLayers, wt::QueryTriggers::Ignore);
    };
    EXPECT_FALSE(rayAtBumper()) << "a disabled part is no longer in the compound";

    bumper.GetComponent<wt::Collider>()->SetEnabled(true);
    // No step runs between these switches and the ray, so queries must see both changes at once.
    body->SetEnabled(false);
    ASSERT_TRUE(rayAtBumper());
    EXPECT_EQ(hit.collider, bumper.GetComponent<wt::Collider>());
    EXPECT_EQ(hit.collider->attachedRigidbody(), nullptr) << "without its body the bumper is static again";

    world.Destroy(car);
    Steps(2);
    // The bumper was never destroyed by name; it has to go along with its parent.
    EXPECT_FALSE(rayAtBumper());
}

}  // namespace
}  // namespace washtown::testing
