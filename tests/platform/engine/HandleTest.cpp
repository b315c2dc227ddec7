/*
 * Checks that destroyed objects disappear from handles and searches at once, although their
 * removal is finished later in the frame, and that searches treat inactive objects as asked. Each
 * test builds a small parent and child tree in the headless world, destroys or hides part of it,
 * and looks it up through Ref, Find or the component queries.
 */
#include "support/HeadlessWorld.h"

namespace washtown::testing {
namespace {

struct Marker : wt::Component {};

using Handles = HeadlessWorld;

TEST_F(Handles, ReadAbsentAtOnceWhenDestroyedAndStayAbsentAfterSlotReuse) {
    wt::GameObject& parent = world.CreateObject("parent");
    wt::GameObject& child = world.CreateObject("child", &parent.transform());
    wt::Ref<wt::GameObject> parentRef(parent);
    wt::Ref<Marker> childMarker(child.AddComponent<Marker>());
    ASSERT_TRUE(parentRef && childMarker);

    world.Destroy(parent);
    EXPECT_FALSE(parentRef) << "absent from the moment of the call";
    EXPECT_FALSE(childMarker) << "children and their components with it";
    Frames(1);

    // New objects of the same shape give the freed slots a chance to be used again. The old
    // handles must not start pointing at the new occupants.
    for (int i = 0; i < 10; ++i) world.CreateObject("reuse").AddComponent<Marker>();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childMarker);
    EXPECT_EQ(parentRef.get(), nullptr);
}

TEST_F(Handles, DestroyedObjectsAreNotFoundByQueries) {
    wt::GameObject& parent = world.CreateObject("parent");
    wt::GameObject& child = world.CreateObject("child", &parent.transform());
    child.AddComponent<Marker>();
    world.Destroy(child);
    EXPECT_EQ(wt::GameObject::Find("child"), nullptr);
    EXPECT_EQ(parent.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(parent.transform().Find("child"), nullptr);
    // Queries hide the child straight away, but the parent's child count is checked after a frame
    // has finished the removal.
    Frames(1);
    EXPECT_EQ(parent.transform().childCount(), 0);
}

TEST_F(Handles, ComponentQueriesRespectInactiveObjects) {
    wt::GameObject& root = world.CreateObject("root");
    wt::GameObject& hidden = world.CreateObject("hidden", &root.transform());
    wt::GameObject& leaf = world.CreateObject("leaf", &hidden.transform());
    Marker& marker = leaf.AddComponent<Marker>();
    // The leaf keeps its own active flag but counts as inactive through its parent, so component
    // queries need the true argument to see it.
    hidden.SetActive(false);

    EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &marker);
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(), nullptr);
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(true), &marker);
    EXPECT_EQ(wt::GameObject::Find("leaf"), nullptr) << "Find sees active objects only";
    // A path search from a transform does go through inactive objects.
    EXPECT_EQ(root.transform().Find("hidden/leaf"), &leaf.transform());
}

}  // namespace
}  // namespace washtown::testing
