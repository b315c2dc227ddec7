#include <string>
#include <vector>

#include "support/HeadlessWorld.h"

namespace washtown::testing {
namespace {

class Steps : public wt::Component {
public:
    std::vector<std::string> log;

    wt::Routine Scaled(float seconds) {
        log.push_back("begin");
        co_await wt::WaitForSeconds{seconds};
        log.push_back("end");
    }
    wt::Routine Realtime(float seconds) {
        co_await wt::WaitForSecondsRealtime{seconds};
        log.push_back("real");
    }
    wt::Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await wt::NextFrame{};
            log.push_back("frame");
        }
    }
    wt::Routine Until(const bool& flag) {
        co_await wt::WaitUntil{[&flag] { return flag; }};
        log.push_back("condition");
    }
    wt::Routine StopsItself() {
        log.push_back("before");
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
    EXPECT_EQ(steps.log.size(), 1u);
    steps.StopAllRoutines();
    EXPECT_TRUE(second.IsDone());

    steps.log.clear();
    wt::RoutineHandle self = steps.StartRoutine(steps.StopsItself());
    Frames(2);
    EXPECT_EQ(steps.log, (std::vector<std::string>{"before"}));
    EXPECT_TRUE(self.IsDone());
}

}  // namespace
}  // namespace washtown::testing
