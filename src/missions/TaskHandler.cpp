#include "missions/TaskHandler.h"

#include <exception>
#include <string>

#include "missions/DoNotDestroyOnLoad.h"

namespace washtown {
namespace {

// The scaled time at the start of this frame; tasks added before any world exists count from 0.
float GameTime() { return wt::World::TryCurrent() ? wt::Time::time() : 0.0f; }

struct TaskList {
    std::vector<TaskRunner> runners;
};

}  // namespace

std::vector<TaskRunner>& TaskHandler::tasks() { return wt::WorldState<TaskList>().runners; }

WT_REGISTER_COMPONENT(TaskHandler);

TaskRunner::TaskRunner(bool isExecuted, std::shared_ptr<TimerTask> task)
    : IsExecuted(isExecuted), StartTime(GameTime()), Task(std::move(task)) {}

void TaskHandler::AddTask(std::shared_ptr<TimerTask> task) {
    if (!task) {
        wt::Log::Error("TaskHandler.AddTask was given no task");
        return;
    }
    tasks().emplace_back(false, std::move(task));
}

void TaskHandler::AddTask(float delay, bool isRepeatable, std::function<void()> task) {
    auto timerTask = std::make_shared<TimerTask>();
    timerTask->Task = std::move(task);
    timerTask->Delay = delay;
    timerTask->IsRepeatble = isRepeatable;
    AddTask(std::move(timerTask));
}

void TaskHandler::CheckTask() {
    // The length is read afresh each step: tasks added by an action run in this same walk.
    std::vector<TaskRunner>& list = tasks();
    std::size_t i = 0;
    while (i < list.size()) {
        const TaskRunner& runner = list[i];
        if (runner.IsExecuted || GameTime() - runner.StartTime < runner.Task->Delay) {
            ++i;
            continue;
        }
        // The action may append to the list and move its entries, so hold the task itself.
        const std::shared_ptr<TimerTask> task = runner.Task;
        if (!RunAction(*task)) return;  // its bookkeeping stays as it was: due again next frame
        if (task->IsRepeatble) {
            list[i].IsExecuted = false;
            list[i].StartTime = GameTime();
            ++i;
        } else {
            list[i].IsExecuted = true;
            // The walk goes on with the entry that moves into the freed place.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

bool TaskHandler::RunAction(const TimerTask& task) {
    try {
        if (task.Task) task.Task();
        return true;
    } catch (const std::exception& error) {
        wt::Log::Error(std::string("A scheduled task failed: ") + error.what());
    } catch (...) {
        wt::Log::Error("A scheduled task failed");
    }
    return false;
}

TaskHandler& TaskHandler::KeepWalking() {
    wt::World& world = wt::World::Current();
    for (const wt::Scene& scene : world.scenes())
        for (wt::GameObject* root : world.RootObjects(scene.handle))
            if (TaskHandler* walker = root->GetComponentInChildren<TaskHandler>(); walker && walker->enabled())
                return *walker;
    wt::GameObject& object = world.CreateObject("TaskHandler");
    object.AddComponent<DoNotDestroyOnLoad>();
    return object.AddComponent<TaskHandler>();
}

}  // namespace washtown
