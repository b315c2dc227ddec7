/*
 * Builds small parent and child hierarchies in a headless world and checks the positions, local
 * values and sibling order that result. Expected vectors are worked out by hand and compared with
 * a tolerance of 1e-4 per component. The last test needs no world and turns angles into a
 * quaternion and back.
 */
#include <gmock/gmock.h>
#include <glm/gtc/epsilon.hpp>

#include "support/HeadlessWorld.h"

namespace washtown::testing {
namespace {

MATCHER_P(Near, expected, "") { return glm::all(glm::epsilonEqual(arg, expected, 1e-4f)); }

using Transforms = HeadlessWorld;

TEST_F(Transforms, WorldPositionComposesParentRotationAndScale) {
    wt::Transform& parent = world.CreateObject("parent").transform();
    parent.localPosition = {10, 0, 0};
    parent.SetLocalEulerAngles({0, 90, 0});
    parent.localScale = glm::vec3(2.0f);
    wt::Transform& child = world.CreateObject("child", &parent).transform();
    // Scale applies first, then rotation, then translation: (0, 0, 1) doubles to (0, 0, 2), turns
    // to (2, 0, 0) and lands at x = 12.
    child.localPosition = {0, 0, 1};
    EXPECT_THAT(child.position(), Near(glm::vec3(12, 0, 0))) << "yaw 90 turns forward (+Z) into +X";
    EXPECT_THAT(child.InverseTransformPoint(child.position()), Near(glm::vec3(0)));
    EXPECT_THAT(parent.forward(), Near(glm::vec3(1, 0, 0)));
}

TEST_F(Transforms, ReparentKeepsWorldPoseOrLocalValues) {
    wt::Transform& a = world.CreateObject("a").transform();
    a.localPosition = {5, 0, 0};
    wt::Transform& b = world.CreateObject("b").transform();
    b.localPosition = {1, 2, 3};
    // The world pose is kept by default, so local x becomes 1 - 5 = -4. Passing false below keeps
    // that -4 instead, and the object moves.
    b.SetParent(&a);
    EXPECT_THAT(b.position(), Near(glm::vec3(1, 2, 3)));
    EXPECT_THAT(b.localPosition, Near(glm::vec3(-4, 2, 3)));
    b.SetParent(nullptr, false);
    EXPECT_THAT(b.position(), Near(glm::vec3(-4, 2, 3)));
}

TEST_F(Transforms, SiblingOrderAndCycleRefusal) {
    wt::Transform& root = world.CreateObject("root").transform();
    wt::Transform& first = world.CreateObject("first", &root).transform();
    wt::Transform& second = world.CreateObject("second", &root).transform();
    second.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &second);
    EXPECT_EQ(first.GetSiblingIndex(), 1);
    root.SetParent(&first);
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_TRUE(log.ContainsText("under its own descendant"));
}

TEST(Euler, RoundTripsInZxyOrder) {
    // 200 and 359 must come back as they are, not as -160 and -1.
    for (const glm::vec3 degrees : {glm::vec3(10, 20, 30), glm::vec3(80, 200, 5), glm::vec3(0, 359, 0)}) {
        const glm::quat q = wt::QuaternionFromEuler(degrees);
        EXPECT_THAT(wt::EulerFromQuaternion(q), Near(degrees));
    }
}

}  // namespace
}  // namespace washtown::testing
