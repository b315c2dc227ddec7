/*
 * Checks coroutines owned by a component: when they begin, what each kind of wait reacts to, and
 * what ends them. Steps offers small routines that write to its log at each stage, and
 * StartRoutine runs one up to its first wait and returns a handle. The tests then advance frames
 * or seconds and look at the log and at IsDone. A routine ends by finishing, by being stopped, or
 * when its object is deactivated or destroyed.
 */
#include <string>
#include <vector>

#include "support/HeadlessWorld.h"

namespace washtown::testing {
namespace {

class Steps : public wt::Component {
public:
    std::vector<std::string> log;

    wt::Routine Scaled(float seconds) {
        // Calling Scaled does not run this line yet; StartRoutine does. That is why a start
        // refused on an inactive object leaves the log empty.
        log.push_back("begin");
        co_await wt::WaitForSeconds{seconds};
        log.push_back("end");
    }
    wt::Routine Realtime(float seconds) {
        co_await wt::WaitForSecondsRealtime{seconds};
        log.push_back("real");
    }
    // Waits before each entry, so nothing is logged on the start itself and n entries need n
    // frames. The fixture's own Frames, which advances the world, is a different function.
    wt::Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await wt::NextFrame{};
            log.push_back("frame");
        }
    }
    // The flag is held by reference, so the caller's variable must live as long as the routine
    // waits on it.
    wt::Routine Until(const bool& flag) {
        co_await wt::WaitUntil{[&flag] { return flag; }};
        log.push_back("condition");
    }
    wt::Routine StopsItself() {
        log.push_back("before");
        // Stopping from inside does not cut the routine off at this line; it runs on to the next
        // wait and is not resumed from there.
        StopAllRoutines();
        co_await wt::NextFrame{};
        log.push_back("never");
    }
};

class Routines : public HeadlessWorld {
protected:
    Steps& steps = world.CreateObject("steps").AddComponent<Steps>();
};

TEST_F(Routines, FirstStepRunsInsideStart) {
    wt::RoutineHandle handle = steps.StartRoutine(steps.Scaled(1.0f));
    EXPECT_EQ(steps.log, (std::vector<std::string>{"begin"}));
    EXPECT_FALSE(handle.IsDone());
}

TEST_F(Routines, ScaledWaitFreezesAtTimeScaleZeroWhileRealtimeWaitGoesOn) {
    steps.StartRoutine(steps.Scaled(0.5f));
    wt::RoutineHandle real = steps.StartRoutine(steps.Realtime(0.5f));
    wt::Time::SetTimeScale(0.0f);
    Seconds(1.0f);
    EXPECT_EQ(steps.log, (std::vector<std::string>{"begin", "real"}));
    EXPECT_TRUE(real.IsDone());
    wt::Time::SetTimeScale(1.0f);
    // Of the 0.5 s wait, none passed while time stood still. After 0.4 s the log still has two
    // entries, and at 0.55 s the end is reached.
    Seconds(0.4f);
    EXPECT_EQ(steps.log.size(), 2u);
    Seconds(0.15f);
    EXPECT_EQ(steps.log.back(), "end");
}

TEST_F(Routines, NextFrameResumesOncePerFrameAndConditionWhenTrue) {
    bool flag = false;
    steps.StartRoutine(steps.Frames(2));
    steps.StartRoutine(steps.Until(flag));
    Frames(1);
    EXPECT_EQ(steps.log, (std::vector<std::string>{"frame"}));
    flag = true;
    Frames(1);
    EXPECT_EQ(steps.log, (std::vector<std::string>{"frame", "frame", "condition"})) << "resumed in start order";
}

TEST_F(Routines, DeactivationAndDestructionEndThem) {
    wt::RoutineHandle handle = steps.StartRoutine(steps.Scaled(0.1f));
    steps.gameObject().SetActive(false);
    EXPECT_TRUE(handle.IsDone());
    steps.gameObject().SetActive(true);
    Seconds(0.5f);
    EXPECT_EQ(steps.log, (std::vector<std::string>{"begin"})) << "reactivation does not resume it";

    // Starting works again after reactivation, so this second routine is a live one for the
    // destruction check.
    handle = steps.StartRoutine(steps.Scaled(0.1f));
    world.Destroy(steps.gameObject());
    Frames(1);
    EXPECT_TRUE(handle.IsDone());
}

TEST_F(Routines, CannotStartOnInactiveObject) {
    steps.gameObject().SetActive(false);
    wt::RoutineHandle handle = steps.StartRoutine(steps.Scaled(0.1f));
    EXPECT_TRUE(handle.IsDone());
    EXPECT_TRUE(steps.log.empty());
    EXPECT_TRUE(log.Contains(wt::LogLevel::Error,
                             "Routine couldn't be started because the game object 'steps' is inactive!"));
}

TEST_F(Routines, StopOneStopAllAndStopFromInside) {
    wt::RoutineHandle first = steps.StartRoutine(steps.Frames(5));
    wt::RoutineHandle second = steps.StartRoutine(steps.Frames(5));
    steps.StopRoutine(first);
    Frames(1);
    // Just the second routine is left to log a frame; the first was stopped before it could
    // resume.
    EXPECT_EQ(steps.log.size(), 1u);
    steps.StopAllRoutines();
    EXPECT_TRUE(second.IsDone());

    steps.log.clear();
    wt::RoutineHandle self = steps.StartRoutine(steps.StopsItself());
    Frames(2);
    EXPECT_EQ(steps.log, (std::vector<std::string>{"before"}));
    EXPECT_TRUE(self.IsDone());
}

TEST_F(Routines, StoppingOneOwnerLeavesTheOthersRunningInStartOrder) {
    Steps& other = world.CreateObject("other").AddComponent<Steps>();
    std::vector<std::string> order;
    std::vector<wt::RoutineHandle> mine, theirs;
    // The capture lives in the lambda object and not in the coroutine, so tagged must outlive the
    // routines it starts. The tag is taken by value, which gives each coroutine its own copy after
    // the temporary string is gone.
    auto tagged = [&order](std::string tag) -> wt::Routine {
        for (;;) {
            co_await wt::NextFrame{};
            order.push_back(tag);
        }
    };
    // Starts alternate between the two owners, so an order grouped by owner would show up as
    // wrong.
    for (int i = 0; i < 3; ++i) {
        mine.push_back(steps.StartRoutine(tagged("mine" + std::to_string(i))));
        theirs.push_back(other.StartRoutine(tagged("theirs" + std::to_string(i))));
    }
    // Removing one from the middle must not move the others: mine2 still runs between theirs1 and
    // theirs2.
    steps.StopRoutine(mine[1]);
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"mine0", "theirs0", "theirs1", "mine2", "theirs2"}));

    order.clear();
    steps.StopAllRoutines();
    // Started right after its owner stopped everything, this routine must be unaffected and take
    // its place at the end.
    wt::RoutineHandle later = steps.StartRoutine(tagged("later"));
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"theirs0", "theirs1", "theirs2", "later"}));
    for (const wt::RoutineHandle& handle : mine) EXPECT_TRUE(handle.IsDone());
    for (const wt::RoutineHandle& handle : theirs) EXPECT_FALSE(handle.IsDone());

    world.Destroy(other.gameObject());
    Frames(1);
    for (const wt::RoutineHandle& handle : theirs) EXPECT_TRUE(handle.IsDone());
    EXPECT_FALSE(later.IsDone());
    // Seven were started: three of mine were stopped and three of theirs ended with their object,
    // which leaves later.
    EXPECT_EQ(world.routines().count(), 1u) << "ended routines leave the scheduler";
}

}  // namespace
}  // namespace washtown::testing
