/*
 * Loads scenes by taking an operation through reading, parsing and activation. Asynchronous loads
 * wait in a queue that BeginFrame moves on by one stage per frame, while LoadScene runs its own
 * operation through all stages at once, outside the queue. Both share Advance, and reading and
 * parsing come before anything in the world changes, so a load that fails there leaves the current
 * scenes in place.
 */
#include "platform/scene/SceneManager.h"

#include "platform/assets/Assets.h"
#include "platform/engine/Log.h"
#include "platform/scene/BuildList.h"
#include "platform/scene/SceneBuilder.h"

namespace wt {

SceneManager& SceneManager::Of(World& world) {
    if (SceneManager* existing = world.GetSystem<SceneManager>()) return *existing;
    return world.AddSystem(std::make_unique<SceneManager>(world));
}

std::shared_ptr<AsyncOperation> SceneManager::Begin(std::string name, int buildIndex, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    operation->name_ = std::move(name);
    operation->buildIndex_ = buildIndex;
    operation->mode_ = mode;
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    // The build index is just recorded for the new scene; the file is found by name.
    auto operation = Begin(std::string(name), BuildList::Get().IndexOf(name), mode);
    operations_.push_back(operation);
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    const std::string* name = BuildList::Get().NameAt(buildIndex);
    auto operation = Begin(name ? *name : std::string(), buildIndex, mode);
    // The failed operation is returned already done and is not queued, so the caller gets an
    // object to query instead of null.
    if (!name) Fail(*operation, "No scene with build index " + std::to_string(buildIndex) + " in " + BuildList::kPath);
    else operations_.push_back(operation);
    return operation;
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    auto operation = Begin(std::string(name), BuildList::Get().IndexOf(name), mode);
    // Called from game code mid-frame: the old scenes go at the end of the frame.
    while (!operation->done_) Advance(*operation, true, false);
    return !operation->failed_;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const std::string* name = BuildList::Get().NameAt(buildIndex);
    if (!name) {
        Log::Error("No scene with build index " + std::to_string(buildIndex) + " in " + BuildList::kPath);
        return false;
    }
    return LoadScene(*name, mode);
}

void SceneManager::BeginFrame() {
    // One stage per operation per frame; only the oldest may activate.
    for (std::size_t i = 0; i < operations_.size(); ++i) Advance(*operations_[i], i == 0, true);
    while (!operations_.empty() && operations_.front()->done_) operations_.pop_front();
}

void SceneManager::Advance(AsyncOperation& operation, bool mayActivate, bool clearOldScenesNow) {
    std::string error;
    switch (operation.stage_) {
        case AsyncOperation::Stage::Read:
            if (!Assets::ReadFile(ScenePath(operation.name_), operation.text_, error))
                return Fail(operation, "Scene '" + operation.name_ + "' could not be loaded: " + error);
            operation.stage_ = AsyncOperation::Stage::Parse;
            operation.progress_ = 0.3f;
            return;
        case AsyncOperation::Stage::Parse:
            if (!ParseSceneDocument(ScenePath(operation.name_), operation.text_, operation.document_, error))
                return Fail(operation, "Scene '" + operation.name_ + "' was not loaded: " + error);
            operation.text_.clear();
            operation.stage_ = AsyncOperation::Stage::WaitForActivation;
            operation.progress_ = 0.9f;
            return;
        case AsyncOperation::Stage::WaitForActivation:
            if (mayActivate && operation.allowSceneActivation) Activate(operation, clearOldScenesNow);
            return;
        case AsyncOperation::Stage::Done: return;
    }
}

void SceneManager::Fail(AsyncOperation& operation, const std::string& error) {
    Log::Error(error);
    operation.failed_ = true;
    operation.done_ = true;
    operation.stage_ = AsyncOperation::Stage::Done;
    // Invoked last, so listeners already see the operation as done and failed.
    operation.completed.Invoke();
}

void SceneManager::Activate(AsyncOperation& operation, bool clearOldScenesNow) {
    if (operation.mode_ == LoadSceneMode::Single) {
        // Handles are gathered before the new scene is created, which keeps it out of the unload
        // list, and unloading doesn't disturb a loop over scenes().
        std::vector<int> old;
        for (const Scene& scene : world_.scenes())
            if (scene.handle != world_.persistentScene()) old.push_back(scene.handle);
        const int handle = world_.CreateScene(operation.name_, operation.buildIndex_).handle;
        world_.SetActiveScene(handle);
        for (int scene : old) world_.UnloadScene(scene);
        // Done before the build, so on the BeginFrame path the old objects are flushed before the
        // new ones are constructed.
        if (clearOldScenesNow) world_.FlushDestroyed();
        operation.sceneHandle_ = handle;
    } else {
        operation.sceneHandle_ = world_.CreateScene(operation.name_, operation.buildIndex_).handle;
    }
    SceneBuildResult built = BuildScene(world_, operation.document_, operation.sceneHandle_);
    // Build errors are logged but don't mark the operation as failed: the scene counts as loaded
    // with its bad entries left out.
    for (const std::string& error : built.errors) Log::Error(error);
    // Callers may hold the operation long after the load, so the parsed JSON is released here.
    operation.document_ = {};
    operation.progress_ = 1.0f;
    operation.done_ = true;
    operation.stage_ = AsyncOperation::Stage::Done;
    operation.completed.Invoke();
}

}  // namespace wt
