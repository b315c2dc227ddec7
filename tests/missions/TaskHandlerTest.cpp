/*
 * Checks the task list that TaskHandler components walk once per frame, running the actions whose
 * delay has passed. The list is static, so handlers share it and it accepts tasks even when no
 * handler exists. Delays count in scaled time, which a time scale of zero halts. The tests step
 * the world by hand, often in quarter seconds, and compare which actions ran, in what order, and
 * what is left in the list.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "missions/TaskHandler.h"
#include "support/HeadlessWorld.h"

namespace washtown::testing {
namespace {

// Quarter-second frames keep every frame start exact in float arithmetic.
constexpr float kQuarter = 0.25f;

class TaskHandlerTest : public HeadlessWorld {
protected:

    // Stops at the first frame that starts at or after the given time; the small tolerance keeps
    // rounding from adding a step.
    void StepUntil(float time) {
        while (world.time().time < time - 1e-6) world.Step(kQuarter);
    }
    std::function<void()> Record(int id) {
        return [this, id] { ran.push_back(id); };
    }

    TaskHandler& walker = world.CreateObject("walker").AddComponent<TaskHandler>();
    std::vector<int> ran;
};

struct TimingCase {
    const char* name;
    float delay;
    bool repeating;
    float addedAt;
    float until;
    std::vector<float> runsAt;  // frame start times
};

TEST(TaskHandlerTiming, TasksRunInTheFirstFrameThatStartsADelayAfterTheirStart) {
    // Delay 0.3 first runs at 0.5, the first quarter not before 0.3. The next run is due at 0.5 +
    // 0.3 = 0.8 and so happens at 1.0; counting from the planned time would give 0.6 and a run at
    // 0.75.
    const TimingCase cases[] = {
        {"one-shot 10 added at 3", 10.0f, false, 3.0f, 20.0f, {13.0f}},
        {"one-shot 0 added between frames", 0.0f, false, 1.0f, 3.0f, {1.25f}},
        {"repeating 2", 2.0f, true, 0.0f, 8.0f, {2.0f, 4.0f, 6.0f, 8.0f}},
        {"repeating 0.3 counts from the frame it ran", 0.3f, true, 0.0f, 2.5f, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f}},
    };
    wt::Log::SetEcho(false);
    for (const TimingCase& c : cases) {
        wt::World world;
        world.CreateObject("walker").AddComponent<TaskHandler>();
        while (world.time().time < c.addedAt) world.Step(kQuarter);
        std::vector<float> runsAt;
        TaskHandler::AddTask(c.delay, c.repeating, [&] { runsAt.push_back(wt::Time::time()); });
        while (world.time().time < c.until) world.Step(kQuarter);
        EXPECT_EQ(runsAt, c.runsAt) << c.name;
        EXPECT_EQ(TaskHandler::tasks().size(), c.repeating ? 1u : 0u) << c.name << ": only one-shot tasks leave the list";
    }
    wt::Log::SetEcho(true);
}

struct WalkCase {
    const char* name;
    std::vector<std::pair<float, bool>> tasks;  // delay and repeat flag; the id is the position
    std::vector<int> ran;                       // in the first quarter-second frame
    std::size_t left;
};

TEST_F(TaskHandlerTest, DueTasksRunInAddedOrderAndOneShotsLeaveDuringTheWalk) {
    // Order follows adding, not due time: delays 0.25, 0.1 and 0 are all due after one
    // quarter-second step and run as 0, 1, 2. Removing a one-shot during the walk must not skip
    // the entry behind it.
    const WalkCase cases[] = {
        {"one-shots due together, added longest delay first", {{0.25f, false}, {0.1f, false}, {0.0f, false}}, {0, 1, 2}, 0},
        {"one-shots around a repeating task", {{0.0f, false}, {0.0f, true}, {0.0f, false}, {0.0f, false}}, {0, 1, 2, 3}, 1},
        {"a task not yet due stays in place", {{0.0f, false}, {5.0f, false}, {0.0f, false}}, {0, 2}, 1},
    };
    for (const WalkCase& c : cases) {
        // The second and third cases leave a task behind, which would otherwise run or be counted
        // in a later case.
        TaskHandler::tasks().clear();
        ran.clear();
        const float start = wt::Time::time();
        for (std::size_t id = 0; id < c.tasks.size(); ++id)
            TaskHandler::AddTask(c.tasks[id].first, c.tasks[id].second, Record(static_cast<int>(id)));
        world.Step(kQuarter);
        // Fatal, because the expected runs rest on the step having moved time by exactly one
        // quarter.
        ASSERT_FLOAT_EQ(wt::Time::time() - start, kQuarter);
        EXPECT_EQ(ran, c.ran) << c.name;
        EXPECT_EQ(TaskHandler::tasks().size(), c.left) << c.name;
    }
}

TEST_F(TaskHandlerTest, TaskAddedByAnActionRunsLaterInTheSameWalk) {
    TaskHandler::AddTask(0.0f, false, [this] {
        ran.push_back(0);
        // The list grows while it is being walked. The new task lands behind task 1 and is reached
        // in the same frame, so the walk has to cope with additions from inside an action.
        TaskHandler::AddTask(0.0f, false, Record(2));
    });
    TaskHandler::AddTask(0.0f, false, Record(1));
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(TaskHandler::tasks().empty());
}

TEST_F(TaskHandlerTest, NothingFallsDueWhileTheTimeScaleIsZero) {
    TaskHandler::AddTask(1.0f, false, Record(0));
    TaskHandler::AddTask(0.5f, true, Record(1));
    StepUntil(0.25f);
    wt::Time::SetTimeScale(0.0f);
    // Forty steps are ten unscaled seconds, far beyond both delays, while scaled time stays at
    // 0.25.
    for (int i = 0; i < 40; ++i) world.Step(kQuarter);
    EXPECT_TRUE(ran.empty());
    wt::Time::SetTimeScale(1.0f);
    world.Step(kQuarter);  // scaled 0.5
    EXPECT_EQ(ran, (std::vector<int>{1}));
    world.Step(kQuarter);
    world.Step(kQuarter);  // scaled 1.0
    // At scaled 1.0 both are due, the repeating one for the second time at 0.5 + 0.5. Task 0 goes
    // first because it was added first.
    EXPECT_EQ(ran, (std::vector<int>{1, 0, 1}));
}

TEST_F(TaskHandlerTest, EveryEnabledHandlerWalksTheSharedList) {
    world.CreateObject("second walker").AddComponent<TaskHandler>();
    TaskHandler::AddTask(0.0f, true, Record(0));
    // With delay 0 the task is due again at once, so the second walker runs it in the same frame:
    // 3 frames times 2 walkers.
    Frames(3);
    EXPECT_EQ(ran.size(), 6u) << "two walkers, so a repeating task with delay 0 runs twice per frame";
    walker.SetEnabled(false);
    ran.clear();
    Frames(3);
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(TaskHandlerTest, FailingActionEndsTheWalkAndIsDueAgainNextFrame) {
    int attempts = 0;
    TaskHandler::AddTask(0.0f, false, [&] {
        // Only the first attempt throws. The exception is caught and logged, and the task stays in
        // the list, so the next frame tries it again.
        if (++attempts == 1) throw std::runtime_error("no ad facade yet");
        ran.push_back(0);
    });
    TaskHandler::AddTask(0.0f, false, Record(1));
    Frames(1);
    EXPECT_TRUE(ran.empty()) << "later entries wait for the next walk";
    EXPECT_TRUE(log.Contains(wt::LogLevel::Error, "A scheduled task failed: no ad facade yet"));
    // Neither the failed task nor the one behind it has left the list.
    EXPECT_EQ(TaskHandler::tasks().size(), 2u);
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{0, 1}));
    EXPECT_TRUE(TaskHandler::tasks().empty());
}

TEST_F(TaskHandlerTest, TaskAddedWithoutAWalkerWaitsForOneAndKeepsItsStart) {
    world.Destroy(walker.gameObject());
    Frames(1);
    TaskHandler::AddTask(1.0f, false, Record(0));
    // The delay of 1 runs out while nobody walks the list. As the start time is kept, the first
    // frame with a walker runs the task without another second of waiting.
    Seconds(2.0f);
    EXPECT_TRUE(ran.empty());
    TaskHandler::KeepWalking();
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{0}));
}

TEST_F(HeadlessWorld, KeepWalkingLeavesOneWalkerThatSurvivesSceneUnload) {
    const int level = world.CreateScene("Level", 1).handle;
    world.SetActiveScene(level);
    TaskHandler& first = TaskHandler::KeepWalking();
    // A second call hands back the same handler. Adding another would make repeating tasks with
    // delay 0 run twice per frame.
    EXPECT_EQ(&TaskHandler::KeepWalking(), &first);
    wt::Ref<TaskHandler> kept(first);
    world.UnloadScene(level);
    Frames(1);
    ASSERT_TRUE(kept);
    // The handler was made while the level was active but lives in the persistent scene, which is
    // why the unload did not take it.
    EXPECT_EQ(kept->gameObject().scene(), world.persistentScene());
    int runs = 0;
    TaskHandler::AddTask(0.0f, false, [&] { ++runs; });
    Frames(1);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace washtown::testing
