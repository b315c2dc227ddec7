/*
 * Checks that activating a panel throws a full burst of confetti, and that the pieces are gone,
 * child objects included, once the lifetime has passed. The panel is shown twice to prove that a
 * second activation starts afresh.
 */
#include "platform/ui/Canvas.h"
#include "support/HeadlessWorld.h"
#include "ui/level/ConfettiBurst.h"

namespace washtown::testing {
namespace {

class Confetti : public HeadlessWorld {};

TEST_F(Confetti, EachShowingThrowsABurstThatIsGoneWithinItsLifetimeEvenWhilePaused) {
    wt::GameObject& panel = world.CreateObject("Congratulations");
    panel.SetActive(false);
    ConfettiBurst& burst = panel.AddComponent<ConfettiBurst>();
    burst.count = 30;
    // With game time stopped, the burst can only end if it runs on unscaled time.
    wt::Time::SetTimeScale(0.0f);
    for (int showing = 0; showing < 2; ++showing) {
        panel.SetActive(true);
        EXPECT_EQ(burst.Flying(), 30);
        Seconds(burst.lifetime * 0.5f);
        EXPECT_EQ(burst.Flying(), 30);
        Seconds(burst.lifetime * 0.5f + 0.1f);
        EXPECT_EQ(burst.Flying(), 0);
        EXPECT_TRUE(panel.transform().children().empty());
        panel.SetActive(false);
    }
    wt::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace washtown::testing
