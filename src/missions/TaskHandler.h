#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"

namespace washtown {

// A delayed or repeating action, measured in scaled game time.
class TimerTask {
public:
    float Delay = 0.0f;
    bool IsRepeatble = false;
    std::function<void()> Task;
};

// One entry of the shared task list; its delay counts from construction.
class TaskRunner {
public:
    TaskRunner(bool isExecuted, std::shared_ptr<TimerTask> task);

    bool IsExecuted;
    float StartTime;
    std::shared_ptr<TimerTask> Task;  // shared with whoever handed the task in
};

// Walks the world's task list once per frame and runs whatever has fallen due.
// Every enabled TaskHandler walks the same list, so scenes carry exactly one;
// KeepWalking provides it from start-up on.
class TaskHandler : public wt::Component {
public:
    static void AddTask(std::shared_ptr<TimerTask> task);
    static void AddTask(float delay, bool isRepeatable, std::function<void()> task);

    void CheckTask();

    // The active walker, or a new one on an object kept across scene loads.
    static TaskHandler& KeepWalking();

    // In the order added; lives as long as the world, across scenes.
    static std::vector<TaskRunner>& tasks();

protected:
    void Update() override { CheckTask(); }

private:
    // False when the action failed; the failure ends this frame's walk.
    static bool RunAction(const TimerTask& task);
};

}  // namespace washtown
