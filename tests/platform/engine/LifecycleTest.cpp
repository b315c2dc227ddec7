/*
 * Checks which lifecycle calls a component gets, and in what order, as objects are created,
 * enabled, moved between active states and destroyed. Recorder appends each call to the shared
 * calls list, and the tests act on the world, run frames and compare the list with the expected
 * sequence. Many tests clear the list after their setup so that the comparison covers just the
 * action under test. Awake and OnEnable come at once on an active object, while Start and
 * destruction wait for a frame step.
 */
#include <string>
#include <vector>

#include "support/HeadlessWorld.h"

namespace washtown::testing {
namespace {

// Shared by all tests in this file, so the fixture's constructor empties it before each one.
std::vector<std::string> calls;

// Records each lifecycle call as "name.Call".
class Recorder : public wt::Component {
public:
    // The default matters: on an active object, Awake and OnEnable are recorded before a caller
    // can set another label.
    std::string label = "r";

protected:
    void Awake() override { calls.push_back(label + ".Awake"); }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void Start() override { calls.push_back(label + ".Start"); }
    void Update() override { calls.push_back(label + ".Update"); }
    void FixedUpdate() override { calls.push_back(label + ".FixedUpdate"); }
    void LateUpdate() override { calls.push_back(label + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
};

using Calls = std::vector<std::string>;

class Lifecycle : public HeadlessWorld {
protected:
    Lifecycle() { calls.clear(); }
    Recorder& Add(wt::GameObject& object, const std::string& label) {
        // On an active object AddComponent has already run Awake and OnEnable when it returns, so
        // both appear as "r" whatever label is passed. When the object is inactive or the
        // lifecycle is suspended, they come later and carry the label.
        Recorder& r = object.AddComponent<Recorder>();
        r.label = label;
        return r;
    }
    // The frame step that runs one fixed step per frame keeps expectations short.
    void Frame() { world.Step(world.time().fixedDeltaTime); }
};

TEST_F(Lifecycle, ActiveObjectGetsCreationAndEnableAtOnceAndStartBeforeFirstUpdate) {
    wt::GameObject& object = world.CreateObject("a");
    object.AddComponent<Recorder>();  // label set after Awake: it reads "r"
    EXPECT_EQ(calls, (Calls{"r.Awake", "r.OnEnable"}));
    calls.clear();
    Frame();
    EXPECT_EQ(calls, (Calls{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

struct Scenario {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and get all
    // they need as arguments.
    void (*act)(wt::World&, wt::GameObject&, Recorder&);
    Calls expected;
};

class LifecycleScenarios : public Lifecycle, public ::testing::WithParamInterface<Scenario> {};

TEST_P(LifecycleScenarios, CallsInEngineOrder) {
    wt::GameObject& object = world.CreateObject("a");
    Recorder& recorder = Add(object, "r");
    // This frame uses up Start and the first per-frame calls, so each scenario begins with a
    // component that is already running and an empty list.
    Frame();
    calls.clear();
    GetParam().act(world, object, recorder);
    EXPECT_EQ(calls, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LifecycleScenarios,
    ::testing::Values(
        Scenario{"DisableThenEnable",
                 [](wt::World&, wt::GameObject&, Recorder& r) {
                     r.SetEnabled(false);
                     r.SetEnabled(true);
                 },
                 {"r.OnDisable", "r.OnEnable"}},
        Scenario{"DisabledComponentGetsNoPerFrameCalls",
                 [](wt::World& w, wt::GameObject&, Recorder& r) {
                     r.SetEnabled(false);
                     w.Step(w.time().fixedDeltaTime);
                 },
                 {"r.OnDisable"}},
        Scenario{"DeactivateAndReactivateObject",
                 [](wt::World&, wt::GameObject& o, Recorder&) {
                     o.SetActive(false);
                     // The repeated call changes nothing, so a single OnDisable is expected.
                     o.SetActive(false);
                     o.SetActive(true);
                 },
                 {"r.OnDisable", "r.OnEnable"}},
        Scenario{"DestroyDuringFrameIsDeferredToItsEnd",
                 [](wt::World& w, wt::GameObject& o, Recorder&) {
                     w.Destroy(o);
                     // The marker splits the list in two: it stands before OnDisable, which proves
                     // that Destroy itself made no lifecycle call. The step that follows makes no
                     // Update call either, as the object is already marked as destroyed.
                     calls.push_back("after Destroy");
                     w.Step(w.time().fixedDeltaTime);
                 },
                 {"after Destroy", "r.OnDisable", "r.OnDestroy"}},
        Scenario{"DestroyComponentOnly",
                 [](wt::World& w, wt::GameObject&, Recorder& r) {
                     w.Destroy(r);
                     w.Step(w.time().fixedDeltaTime);
                 },
                 {"r.OnDisable", "r.OnDestroy"}},
        Scenario{"DestroyDisabledComponentSkipsOnDisable",
                 [](wt::World& w, wt::GameObject&, Recorder& r) {
                     r.SetEnabled(false);
                     // Removes the OnDisable caused by SetEnabled, so that a second one during
                     // destruction would show up.
                     calls.clear();
                     w.Destroy(r);
                     w.Step(w.time().fixedDeltaTime);
                 },
                 {"r.OnDestroy"}}),
    [](const ::testing::TestParamInfo<Scenario>& p) { return std::string(p.param.name); });

TEST_F(Lifecycle, ComponentOnInactiveObjectIsCreatedOnFirstActivation) {
    wt::GameObject& object = world.CreateObject("a");
    object.SetActive(false);
    Add(object, "r");
    Frame();
    // Neither adding the component nor a whole frame triggers Awake while the object is inactive.
    EXPECT_TRUE(calls.empty());
    object.SetActive(true);
    EXPECT_EQ(calls, (Calls{"r.Awake", "r.OnEnable"}));
    calls.clear();
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(calls, (Calls{"r.OnDisable", "r.OnEnable"})) << "creation happens only once";
}

TEST_F(Lifecycle, ChildFollowsInactiveParent) {
    wt::GameObject& parent = world.CreateObject("parent");
    wt::GameObject& child = world.CreateObject("child", &parent.transform());
    Add(child, "c");
    calls.clear();
    parent.SetActive(false);
    // The child's own flag is untouched; it is inactive just because its parent is, and that is
    // enough to trigger OnDisable.
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_EQ(calls, (Calls{"c.OnDisable"}));
}

TEST_F(Lifecycle, DisabledComponentIsCreatedButNotStartedUntilEnabled) {
    wt::GameObject& object = world.CreateObject("a");
    object.SetActive(false);
    Recorder& recorder = Add(object, "r");
    // Disabled before the object is first activated, so activation brings Awake alone. OnEnable
    // comes with the later SetEnabled, and Start with the frame after that.
    recorder.SetEnabled(false);
    object.SetActive(true);
    Frame();
    EXPECT_EQ(calls, (Calls{"r.Awake"}));
    calls.clear();
    recorder.SetEnabled(true);
    Frame();
    EXPECT_EQ(calls, (Calls{"r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyingParentDestroysChildren) {
    wt::GameObject& parent = world.CreateObject("parent");
    wt::GameObject& child = world.CreateObject("child", &parent.transform());
    Add(parent, "p");
    Add(child, "c");
    calls.clear();
    world.Destroy(parent);
    Frame();
    // All OnDisable calls come before the first OnDestroy, with the parent ahead of the child in
    // both rounds. A parent's OnDestroy therefore runs while its child has been disabled but not
    // yet told of its destruction.
    EXPECT_EQ(calls, (Calls{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(Lifecycle, ChildDestroyedBeforeParentInSameFrameIsDestroyedOnce) {
    wt::GameObject& parent = world.CreateObject("parent");
    wt::GameObject& child = world.CreateObject("child", &parent.transform());
    Add(child, "c");
    calls.clear();
    world.Destroy(child);
    // Destroying the parent reaches the child a second time, which must not repeat its calls.
    world.Destroy(parent);
    Frame();
    EXPECT_EQ(calls, (Calls{"c.OnDisable", "c.OnDestroy"}));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : wt::Component {
        void Update() override {
            // Awake and OnEnable run inside AddComponent and are recorded as "r"; the label "late"
            // is set afterwards and shows from Start on. The new component gets no LateUpdate in
            // the frame that created it.
            if (!spawned) gameObject().AddComponent<Recorder>().label = "late";
            spawned = true;
        }
        bool spawned = false;
    };
    wt::GameObject& object = world.CreateObject("a");
    object.AddComponent<Spawner>();
    Frame();
    EXPECT_EQ(calls, (Calls{"r.Awake", "r.OnEnable"}));
    calls.clear();
    Frame();
    EXPECT_EQ(calls, (Calls{"late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

TEST_F(Lifecycle, SuspendedLifecycleRunsAllCreationCallsBeforeEnableCalls) {
    world.SuspendLifecycle();
    // Awake is held back until ResumeLifecycle, so the labels are set in time and the expected
    // calls read a and b.
    Add(world.CreateObject("a"), "a");
    Add(world.CreateObject("b"), "b");
    EXPECT_TRUE(calls.empty());
    world.ResumeLifecycle();
    EXPECT_EQ(calls, (Calls{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
}

TEST_F(Lifecycle, TimeScaleZeroStopsFixedStepsButNotUpdates) {
    Add(world.CreateObject("a"), "r");
    // Start must be out of the way first, or it would appear among the calls of the frame with
    // time stopped.
    Frame();
    calls.clear();
    wt::Time::SetTimeScale(0.0f);
    // The step still passes a full fixed interval, but scaled by zero it adds no game time, so no
    // fixed step falls due.
    Frame();
    EXPECT_EQ(calls, (Calls{"r.Update", "r.LateUpdate"}));
    EXPECT_EQ(wt::Time::deltaTime(), 0.0f);
}

TEST_F(Lifecycle, ApplicationNotificationsReachActiveComponents) {
    struct Listener : wt::Component {
        void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
        void OnApplicationFocus(bool focused) override { calls.push_back(focused ? "focus" : "blur"); }
        void OnApplicationQuit() override { calls.push_back("quit"); }
    };
    world.CreateObject("a").AddComponent<Listener>();
    // Deactivated after being added, so this listener has been created and is left out just for
    // being inactive. If it were reached, each entry would appear twice.
    world.CreateObject("inactive").AddComponent<Listener>().gameObject().SetActive(false);
    world.NotifyApplicationPause(true);
    world.NotifyApplicationFocus(false);
    world.NotifyApplicationQuit();
    // The second quit notice adds no entry: components hear of quitting once.
    world.NotifyApplicationQuit();
    EXPECT_EQ(calls, (Calls{"pause", "blur", "quit"}));
}

}  // namespace
}  // namespace washtown::testing
