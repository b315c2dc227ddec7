/*
 * Checks state that belongs to one world: a single kept instance of a component, a lazily made
 * WorldState, and a list of enabled components. InstanceOf and WorldState are reached without
 * naming a world, so they answer for the current one, which is the innermost world still alive in
 * these tests. EnabledList is given its world and depends on components adding and removing
 * themselves in OnEnable and OnDisable.
 */
#include "platform/engine/EnabledList.h"
#include "support/HeadlessWorld.h"

namespace washtown::testing {
namespace {

struct Manager : wt::Component {
    // One static object serves all worlds, yet what it reads depends on which world is current.
    static inline wt::InstanceOf<Manager> instance;
};

struct Counter {
    int value = 0;
};

// Counts how many of its kind are alive, so a test sees when a world's state ends.
struct Tracked {
    static inline int alive = 0;
    Tracked() { ++alive; }
    ~Tracked() { --alive; }
};

struct Listed : wt::Component {
    // Add and Remove must stay paired, since the list holds plain pointers and a missed Remove
    // would leave one to a destroyed component.
    void OnEnable() override { wt::EnabledList<Listed>::Of(gameObject().world()).Add(*this); }
    void OnDisable() override { wt::EnabledList<Listed>::Of(gameObject().world()).Remove(*this); }
};

using Instances = HeadlessWorld;

TEST_F(Instances, FirstLiveInstanceIsKeptAndALaterCopyDestroysItsObject) {
    Manager& first = world.CreateObject("first").AddComponent<Manager>();
    wt::GameObject& copyObject = world.CreateObject("copy");
    Manager& copy = copyObject.AddComponent<Manager>();
    wt::Ref<wt::GameObject> copyRef(copyObject);

    EXPECT_TRUE(Manager::instance.KeepFirst(first));
    EXPECT_TRUE(Manager::instance.KeepFirst(first)) << "the instance itself is spared";
    EXPECT_FALSE(Manager::instance.KeepFirst(copy));
    EXPECT_FALSE(copyRef) << "the copy's whole object goes";
    EXPECT_EQ(Manager::instance.get(), &first);

    // With the first instance gone the place is free again, so the next manager passed to
    // KeepFirst is accepted.
    world.Destroy(first.gameObject());
    EXPECT_FALSE(Manager::instance) << "a destroyed instance reads absent at once";
    Manager& next = world.CreateObject("next").AddComponent<Manager>();
    EXPECT_TRUE(Manager::instance.KeepFirst(next));
    EXPECT_EQ(Manager::instance.get(), &next);
}

TEST_F(Instances, TwoWorldsNeverSeeEachOthersInstancesOrState) {
    Manager& outer = world.CreateObject("outer").AddComponent<Manager>();
    Manager::instance = &outer;
    wt::WorldState<Counter>().value = 7;
    {
        // Constructing a world makes it current, and leaving the scope hands that role back to the
        // outer one.
        wt::World inner;
        EXPECT_FALSE(Manager::instance) << "the inner world has no manager of its own";
        EXPECT_EQ(wt::WorldState<Counter>().value, 0);
        Manager& own = inner.CreateObject("own").AddComponent<Manager>();
        Manager::instance = &own;
        wt::WorldState<Counter>().value = 3;
        EXPECT_EQ(Manager::instance.get(), &own);
    }
    EXPECT_EQ(Manager::instance.get(), &outer) << "the outer world is current again, as it was";
    EXPECT_EQ(wt::WorldState<Counter>().value, 7);
}

// A plain TEST rather than the fixture, because the fixture's own world would still be alive after
// the inner scope ends.
TEST(InstancesLifetime, StateEndsWithItsWorldAndNoWorldReadsAbsent) {
    wt::Log::SetEcho(false);
    {
        wt::World world;
        wt::WorldState<Tracked>();
        // The second call must find the state made by the first, so the count stays at 1.
        wt::WorldState<Tracked>();
        EXPECT_EQ(Tracked::alive, 1) << "one per world";
        Manager::instance = &world.CreateObject("manager").AddComponent<Manager>();
    }
    EXPECT_EQ(Tracked::alive, 0);
    EXPECT_FALSE(Manager::instance) << "no world: no instance, and no crash";
    wt::Log::SetEcho(true);
}

TEST_F(Instances, EnabledListFollowsEnableDisableAndDestruction) {
    wt::GameObject& a = world.CreateObject("a");
    wt::GameObject& b = world.CreateObject("b");
    Listed& listedA = a.AddComponent<Listed>();
    Listed& listedB = b.AddComponent<Listed>();
    const auto& list = wt::EnabledList<Listed>::Of(world);
    EXPECT_EQ(list.items(), (std::vector<Listed*>{&listedA, &listedB})) << "in the order enabled";

    a.SetActive(false);
    EXPECT_EQ(list.items(), (std::vector<Listed*>{&listedB}));
    a.SetActive(true);
    // Enabling again appends, so a now comes after b instead of getting its old place back.
    EXPECT_EQ(list.items(), (std::vector<Listed*>{&listedB, &listedA}));
    listedB.SetEnabled(false);
    EXPECT_EQ(list.items(), (std::vector<Listed*>{&listedA}));

    world.Destroy(a);
    // OnDisable of a destroyed component runs with the deferred destruction, so the list is
    // checked after a frame.
    Frames(1);
    EXPECT_TRUE(list.empty()) << "a destroyed component leaves with its OnDisable";
}

}  // namespace
}  // namespace washtown::testing
