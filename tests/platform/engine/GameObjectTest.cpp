#include <vector>

#include "platform/engine/Reflection.h"
#include "support/HeadlessWorld.h"

namespace washtown::testing {
namespace {

struct LookupShape : wt::Component {};
struct LookupRound final : LookupShape {};
struct LookupSquare final : LookupShape {};

}  // namespace

WT_REGISTER_COMPONENT(LookupRound);

namespace {

using ComponentLookups = HeadlessWorld;

// Final classes are matched by the type a component carries and the others by
// a cast: one made by name from scene data must be found as one added in code
// is, whatever the class a lookup asks for, and a destroyed one never.
TEST_F(ComponentLookups, FindComponentsAddedByNameOrInCodeAsTheirClassOrABase) {
    wt::GameObject& object = world.CreateObject("object");
    auto& square = object.AddComponent<LookupSquare>();
    auto& doomed = object.AddComponent<LookupRound>();
    const wt::TypeInfo* roundType = wt::TypeRegistry::Find(wt::TypeOf<LookupRound>().name);
    ASSERT_NE(roundType, nullptr);
    auto* byName = static_cast<LookupRound*>(object.AddComponent(*roundType));
    auto& inCode = object.AddComponent<LookupRound>();
    world.Destroy(doomed);

    EXPECT_EQ(object.GetComponent<LookupRound>(), byName);
    EXPECT_EQ(object.GetComponent<LookupSquare>(), &square);
    EXPECT_EQ(object.GetComponent<LookupShape>(), &square);
    EXPECT_EQ(object.GetComponents<LookupRound>(), (std::vector<LookupRound*>{byName, &inCode}));
    EXPECT_EQ(object.GetComponents<LookupShape>(), (std::vector<LookupShape*>{&square, byName, &inCode}));

    wt::GameObject& plain = world.CreateObject("plain");
    EXPECT_EQ(plain.GetComponent<LookupRound>(), nullptr);
    EXPECT_TRUE(plain.GetComponents<LookupSquare>().empty());
}

}  // namespace
}  // namespace washtown::testing
