/*
 * Builds a customer's place from JSON and checks that references, field values and a listener
 * written as data arrive in the live components. The document is parsed, built into the active
 * scene and run for one frame, so the assertions mix loaded values with what that frame changes. A
 * trigger call made by hand then follows the listener from checkpoint to customer.
 */
#include "characters/CustomerContainer.h"
#include "characters/CustomerController.h"
#include "missions/Trigger.h"
#include "platform/scene/SceneBuilder.h"
#include "support/HeadlessWorld.h"
#include "washing/GunScript.h"
#include "washing/OffScreenTarget.h"
#include "washing/Shower.h"

namespace washtown::testing {
namespace {

// A customer's place as a designer writes it: checkpoint, customer with its
// route, washer nozzle and marked surface, wired by references and a listener.
constexpr const char* kPlace = R"({"objects": [
  {"id": 1, "name": "Checkpoint", "components": [
     {"type": "BoxCollider", "fields": {"isTrigger": true, "size": [4, 2, 4]}},
     {"type": "Trigger", "fields": {"otherTagsToDetect": ["Dummie"], "dialogueCams": {"ref": 5}}}]},
  {"id": 2, "name": "Customers", "components": [{"type": "CustomerContainer", "fields": {"customer": {"ref": 3}}}]},
  {"id": 3, "name": "Customer", "parent": 2, "components": [
     {"type": "Animator"},
     {"type": "CustomerController", "fields": {"waypointsContainer": {"ref": 4}, "walkSpeed": 2, "loop": true}}]},
  {"id": 4, "name": "Route", "parent": 3},
  {"id": 6, "name": "WP", "parent": 4, "tag": "WayPoint", "components": [
     {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.5}},
     {"type": "Waypoint", "fields": {"radius": 0.5, "sphereCollider": {"ref": 6}}}]},
  {"id": 7, "name": "WP2", "parent": 4, "position": [0, 0, 5], "tag": "WayPoint", "components": [
     {"type": "SphereCollider", "fields": {"isTrigger": true}}, {"type": "Waypoint"}]},
  {"id": 5, "name": "Dialogue cams", "parent": 1},
  {"id": 8, "name": "Washer", "components": [
     {"type": "Shower", "fields": {"shootPoint": {"ref": 8}, "showerMode": "Vertical", "lowerAngle": 30}},
     {"type": "GunScript", "fields": {"currentStyle": "PowerWahsing", "shower": {"ref": 8}}}]},
  {"id": 9, "name": "Bonnet", "components": [
     {"type": "OffScreenTarget", "fields": {"targetColor": "#00ff00", "needDistanceText": false}},
     {"type": "Rotation", "fields": {"force": 4}},
     {"type": "DestroyAfterTimeParticle", "fields": {"timeToDestroy": 30}}]},
  {"id": 10, "name": "Intro", "components": [{"type": "TimelinePlayer"}, {"type": "CutScene"}]},
  {"id": 11, "name": "Indicator", "components": [{"type": "OffScreenIndicator", "fields": {"edgeMargin": 12}}]}],
 "listeners": [{"source": 1, "component": "Trigger", "event": "onTriggerEnter",
                "target": 3, "targetComponent": "CustomerController", "method": "SetWalk", "argument": true}]})";

class LevelSceneData : public HeadlessWorld {};

TEST_F(LevelSceneData, ACustomersPlaceLoadsWiredFromSceneData) {
    wt::SceneDocument document;
    std::string error;
    ASSERT_TRUE(wt::ParseSceneDocument("scenes/Place.json", kPlace, document, error)) << error;
    const auto built = wt::BuildScene(world, document, world.activeScene().handle);
    // Builder errors do not stop the test; each is reported with its own text, so one run lists
    // them together.
    for (const std::string& e : built.errors) ADD_FAILURE() << e;
    Frames(1);

    auto* trigger = world.Find("Checkpoint")->GetComponent<Trigger>();
    auto* customer = world.Find("Customer")->GetComponent<CustomerController>();
    // Fatal, because both pointers are dereferenced below.
    ASSERT_TRUE(trigger && customer);
    EXPECT_EQ(trigger->dialogueCams->transform().parent(), nullptr);  // unparented on the first frame
    // The scene data does not write this list; its two entries match WP and WP2 under the Route.
    EXPECT_EQ(customer->waypoints.size(), 2u);
    // The data parents the route to the customer. Once it is detached, the waypoints no longer
    // move along with the customer walking towards them.
    EXPECT_EQ(customer->waypointsContainer->transform().parent(), nullptr);
    EXPECT_EQ(world.Find("Customers")->GetComponent<CustomerContainer>()->Customer(), world.Find("Customer"));
    auto* shower = world.Find("Washer")->GetComponent<Shower>();
    // Shower and GunScript sit on the same object, so this reference leads from object 8 back to
    // object 8 and has to pick the component by type.
    EXPECT_EQ(world.Find("Washer")->GetComponent<GunScript>()->shower.get(), shower);
    EXPECT_EQ(shower->lowerAngle, 30.0f);
    EXPECT_EQ(shower->showerMode, wt::ShowerMode::Horizontal);  // the first frame resets it
    auto* target = world.Find("Bonnet")->GetComponent<OffScreenTarget>();
    // The data gives six hex digits and no alpha, which loads as fully opaque.
    EXPECT_EQ(target->TargetColor(), (wt::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(target->NeedDistanceText());

    wt::GameObject& player = world.CreateObject("Player");
    // This is the tag listed in the trigger's otherTagsToDetect, so it has to be set before the
    // call below.
    player.SetTag("Dummie");
    auto& collider = player.AddComponent<wt::SphereCollider>();
    // Called directly, with no physics overlap needed. The listener from the scene data passes
    // true to SetWalk, and the customer takes the first waypoint as its target.
    trigger->OnTriggerEnter(collider);
    EXPECT_EQ(customer->currentWaypoint.get(), customer->waypoints[0].get());
}

}  // namespace
}  // namespace washtown::testing
