/*
 * Checks how objects outlive a scene or react to their own activation: services created on demand,
 * an object kept through an unload, and enable, start and disable events with optional delays. The
 * tests step the world by hand and watch objects through wt::Ref, which turns false once its
 * object is destroyed.
 */
#include <string>
#include <vector>

#include "missions/DoNotDestroyOnLoad.h"
#include "missions/GenericSingletonClass.h"
#include "missions/LifecycleEvents.h"
#include "support/HeadlessWorld.h"

namespace washtown::testing {
namespace {

// Passing the class itself as template argument gives it an instance slot of its own.
class Service : public GenericSingletonClass<Service> {
public:
    int value = 0;
};

class Singletons : public HeadlessWorld {
protected:
    // The instance is static and outlasts a test's world, so it is cleared first; otherwise a test
    // could find what an earlier one left.
    Singletons() { Service::instance.reset(); }
};

TEST_F(Singletons, InstanceOfAMissingServiceCreatesAPersistentObjectNamedAfterIt) {
    Service* service = Service::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->gameObject().name(), "Service");
    EXPECT_EQ(service->gameObject().scene(), world.persistentScene());
    EXPECT_EQ(service->value, 0);
    EXPECT_EQ(Service::Instance(), service);
}

TEST_F(Singletons, LaterCopyDestroysItsWholeObjectAndTheFirstSurvivesSceneUnload) {
    wt::GameObject& first = world.CreateObject("first");
    // The value 1 marks this service. One newly made by Instance() would hold 0, so the last check
    // can tell survival from replacement.
    first.AddComponent<Service>().value = 1;
    const int level = world.CreateScene("Level", 1).handle;
    world.SetActiveScene(level);
    wt::GameObject& copy = world.CreateObject("copy");
    wt::Ref<wt::GameObject> copyRef(copy);
    wt::GameObject& sibling = world.CreateObject("sibling", &copy.transform());
    wt::Ref<wt::GameObject> siblingRef(sibling);
    // The copy and its child are gone by the time this returns, with no frame in between, so the
    // returned reference must not be used.
    copy.AddComponent<Service>();
    EXPECT_FALSE(copyRef);
    EXPECT_FALSE(siblingRef) << "everything on the copy's object goes with it";

    world.UnloadScene(level);
    Frames(1);
    ASSERT_NE(Service::Instance(), nullptr);
    EXPECT_EQ(Service::Instance()->value, 1);
}

TEST_F(Singletons, DestroyedInstanceIsReplacedOnNextAccess) {
    Service* first = Service::Instance();
    wt::Ref<Service> firstRef(first);
    world.Destroy(first->gameObject());
    Frames(1);
    EXPECT_FALSE(firstRef);
    Service* second = Service::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->alive());
}

TEST_F(HeadlessWorld, DoNotDestroyOnLoadKeepsItsObjectAcrossSceneUnload) {
    const int level = world.CreateScene("Level", 1).handle;
    world.SetActiveScene(level);
    wt::GameObject& kept = world.CreateObject("[DoNotDestroyOnLoad]");
    kept.AddComponent<DoNotDestroyOnLoad>();
    wt::Ref<wt::GameObject> keptRef(kept);
    // A plain object in the same scene serves as the control: it shows that the unload really
    // destroys what is not kept.
    wt::Ref<wt::GameObject> goneRef(world.CreateObject("gone"));
    world.UnloadScene(level);
    Frames(1);
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(goneRef);
}

class LifecycleEventsTest : public HeadlessWorld {
protected:
    LifecycleEventsTest() {
        // The member initializers have already added the component to an active object.
        // Deactivating it before listeners are attached keeps the setup out of the log.
        object.SetActive(false);
        events.delayedOnEnable.delay = 3.0f;
        // The listener keeps only the pointer, so the text has to outlive it, as string literals
        // do.
        auto record = [this](const char* what) { return [this, what] { log_.push_back(what); }; };
        events.events.onEnable.AddListener(record("enable"));
        events.events.onDisable.AddListener(record("disable"));
        events.events.onStart.AddListener(record("start"));
        events.delayedOnEnable.delayedEvent.AddListener(record("delayed enable"));
        events.delayedOnStart.delayedEvent.AddListener(record("delayed start"));
    }
    // The listeners write into this fixture: take the object down while it still exists.
    ~LifecycleEventsTest() override {
        world.Destroy(object);
        // Carries out the destruction now, while log_ is alive; members are destroyed only after
        // this body ends.
        world.FlushDestroyed();
    }
    wt::GameObject& object = world.CreateObject("events");
    LifecycleEvents& events = object.AddComponent<LifecycleEvents>();
    std::vector<std::string> log_;
};

TEST_F(LifecycleEventsTest, DelayedEnableIsDroppedByDeactivationAndRestartedByActivation) {
    object.SetActive(true);
    EXPECT_EQ(log_, (std::vector<std::string>{"enable"}));
    Seconds(1.0f);
    EXPECT_EQ(log_, (std::vector<std::string>{"enable", "start", "delayed start"}));
    object.SetActive(false);
    // One second had already passed, so three more would have reached the delay of 3 had it only
    // been paused.
    Seconds(3.0f);
    EXPECT_EQ(log_.back(), "disable");
    log_.clear();
    object.SetActive(true);
    // 2.9 and then 0.2 seconds bracket the delay of 3, counted afresh from this activation. The
    // log also shows that start is not raised a second time.
    Seconds(2.9f);
    EXPECT_EQ(log_, (std::vector<std::string>{"enable"}));
    Seconds(0.2f);
    EXPECT_EQ(log_, (std::vector<std::string>{"enable", "delayed enable"}));
}

TEST_F(LifecycleEventsTest, DelayedEventsWaitWhileTimeScaleIsZero) {
    events.delayedOnStart.delay = 1.0f;
    object.SetActive(true);
    wt::Time::SetTimeScale(0.0f);
    // Five seconds exceed both delays, 1 and 3, but they pass in unscaled time. The undelayed
    // start event still arrives.
    Seconds(5.0f);
    EXPECT_EQ(log_, (std::vector<std::string>{"enable", "start"}));
    wt::Time::SetTimeScale(1.0f);
    Seconds(3.1f);
    EXPECT_EQ(log_, (std::vector<std::string>{"enable", "start", "delayed start", "delayed enable"}));
}

}  // namespace
}  // namespace washtown::testing
