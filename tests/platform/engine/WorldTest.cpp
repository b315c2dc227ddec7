#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/World.h"

namespace washtown::testing {
namespace {

// Something a system may also be, as the UI is the renderer's screen overlay.
struct Overlay {
    virtual ~Overlay() = default;
};
struct Plain final : wt::FrameSystem {};
struct Drawn final : wt::FrameSystem, Overlay {};

// Lookups are remembered per type: one that found nothing must not hide a
// system added later (a renderer asking for the overlay before the UI exists).
TEST(World, SystemsAreFoundByTheirOwnOrAnotherTypeOnceAddedAndOnlyInTheirWorld) {
    wt::World world;
    EXPECT_EQ(world.GetSystem<Overlay>(), nullptr);
    EXPECT_EQ(world.GetSystem<Plain>(), nullptr);
    Plain& plain = world.AddSystem(std::make_unique<Plain>());
    EXPECT_EQ(world.GetSystem<Plain>(), &plain);
    EXPECT_EQ(world.GetSystem<Overlay>(), nullptr);
    Drawn& drawn = world.AddSystem(std::make_unique<Drawn>());
    EXPECT_EQ(world.GetSystem<Overlay>(), static_cast<Overlay*>(&drawn));
    EXPECT_EQ(world.GetSystem<Drawn>(), &drawn);
    EXPECT_EQ(world.GetSystem<Plain>(), &plain);

    const wt::World other;
    EXPECT_EQ(other.GetSystem<Plain>(), nullptr);
}

}  // namespace
}  // namespace washtown::testing
