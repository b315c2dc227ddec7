/*
 * Checks how an animator settles on a single pose name. A set bool wins, in the order the poses
 * were listed; failing that the latched trigger counts, and failing that the default "Idle". The
 * tests read the chosen name and play no clips.
 */
#include "platform/animation/Animator.h"
#include "support/HeadlessWorld.h"

namespace washtown::testing {
namespace {

class Poses : public HeadlessWorld {
protected:
    // The order is the priority: with both bools set, "Walking" wins because it stands before
    // "Talking".
    Poses() { animator.SetPoses({"Walking", "Talking", "Open", "Close"}); }
    wt::Animator& animator = world.CreateObject("customer").AddComponent<wt::Animator>();
};

TEST_F(Poses, TheFirstSetBoolPoseWinsElseTheDefault) {
    struct Case {
        bool walking;
        bool talking;
        const char* pose;
    };
    for (const Case& c : {Case{false, false, "Idle"}, Case{true, false, "Walking"}, Case{false, true, "Talking"},
                          Case{true, true, "Walking"}}) {
        // Both bools are written for every row because the rows share one animator.
        animator.SetBool("Walking", c.walking);
        animator.SetBool("Talking", c.talking);
        EXPECT_EQ(animator.currentPose(), c.pose) << c.walking << c.talking;
    }
    EXPECT_FALSE(animator.GetBool("never set"));
}

TEST_F(Poses, TriggersLatchAPoseUntilAnotherOrAReset) {
    animator.SetTrigger("Open");
    EXPECT_EQ(animator.currentPose(), "Open");
    animator.SetBool("Walking", true);
    EXPECT_EQ(animator.currentPose(), "Walking") << "a set bool pose outranks a trigger";
    animator.SetBool("Walking", false);
    // A message sent by method name must reach the same trigger code as a direct call, and the new
    // trigger replaces "Open".
    animator.gameObject().SendMessage("SetTrigger", std::string("Close"));
    EXPECT_EQ(animator.currentPose(), "Close");
    // Resetting falls through to the default; the earlier "Open" does not come back.
    animator.ResetTrigger("Close");
    EXPECT_EQ(animator.currentPose(), "Idle");
}

TEST_F(Poses, ATriggerNamingNoPoseIsReportedAndChangesNothing) {
    animator.SetTrigger("Open");
    animator.SetTrigger("Dance");
    EXPECT_EQ(animator.currentPose(), "Open");
    EXPECT_TRUE(log.Contains(wt::LogLevel::Warning, "The animator on 'customer' has no pose 'Dance' to trigger"));
}

TEST_F(Poses, RootMotionIsAFlagForWhoeverMovesTheCharacter) {
    EXPECT_FALSE(animator.applyRootMotion());
    animator.SetApplyRootMotion(true);
    EXPECT_TRUE(animator.applyRootMotion());
}

}  // namespace
}  // namespace washtown::testing
