#pragma once
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/FrameSystem.h"
#include "platform/engine/GameEvent.h"
#include "platform/engine/World.h"
#include "platform/scene/SceneDocument.h"

namespace wt {

enum class LoadSceneMode { Single, Additive };

// A scene load in progress. `progress` stays at most 0.9 until the scene
// activates, which waits for `allowSceneActivation`.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    int sceneHandle() const { return sceneHandle_; }
    bool allowSceneActivation = true;
    GameEvent<> completed;

private:
    friend class SceneManager;
    enum class Stage { Read, Parse, WaitForActivation, Done };
    Stage stage_ = Stage::Read;
    std::string name_;
    int buildIndex_ = -1;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    std::string text_;
    SceneDocument document_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    int sceneHandle_ = 0;
};

// Loads scenes from assets/scenes/NAME.json, by name or build index, single
// (replacing every scene but the one kept across loads) or additive.
class SceneManager final : public FrameSystem {
public:
    explicit SceneManager(World& world) : world_(world) {}

    // The world's scene manager, added on first use.
    static SceneManager& Of(World& world);
    static SceneManager& Current() { return Of(World::Current()); }

    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at once; false (with an error logged) when the scene cannot be read.
    bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    Scene& GetActiveScene() { return world_.activeScene(); }

    static std::string ScenePath(std::string_view name) { return "scenes/" + std::string(name) + ".json"; }

    void BeginFrame() override;

private:
    std::shared_ptr<AsyncOperation> Begin(std::string name, int buildIndex, LoadSceneMode mode);
    void Advance(AsyncOperation& operation, bool mayActivate, bool clearOldScenesNow);
    void Fail(AsyncOperation& operation, const std::string& error);
    void Activate(AsyncOperation& operation, bool clearOldScenesNow);

    World& world_;
    std::deque<std::shared_ptr<AsyncOperation>> operations_;
};

}  // namespace wt
