#pragma once
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/DelayedCalls.h"
#include "platform/engine/FrameSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instances.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace wt {

// The scene runtime: every scene object, the loaded scenes, the clocks and
// the frame loop. One world is current at a time; game code reaches it
// through the static helpers (GameObject::Find, Time, Application).
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* TryCurrent();

    // --- scene objects ---
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Handles read absent at once; OnDisable, OnDestroy and the memory follow
    // at the end of the frame, children with their parent.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    GameObject* Find(std::string_view name) const;
    std::vector<GameObject*> RootObjects(int scene) const;
    std::size_t objectCount() const { return objects_.size(); }

    // --- scenes ---
    Scene& CreateScene(std::string name, int buildIndex);
    Scene* FindScene(int handle);
    Scene* FindSceneByName(std::string_view name);
    Scene& activeScene();
    void SetActiveScene(int handle);
    const std::deque<Scene>& scenes() const { return scenes_; }
    // Destroys every object of the scene and forgets it.
    void UnloadScene(int handle);
    int persistentScene() const { return persistentScene_; }
    // Moves a root object and its subtree into the scene kept across loads.
    void DontDestroyOnLoad(GameObject& object);
    // Moves a root object and its subtree into another loaded scene.
    void MoveToScene(GameObject& object, int scene);

    // While suspended, new components get their creation and enable calls
    // only when the outermost Resume runs: first all creation calls, then all
    // enable calls (scene loading builds a whole tree first).
    void SuspendLifecycle();
    // With `wake` false the waiting components stay asleep for good (validation).
    void ResumeLifecycle(bool wake = true);

    // --- frame loop ---
    // One frame: systems' BeginFrame, queued work, fixed steps, Start,
    // Update, routines, delayed calls, LateUpdate, EndFrame, destruction.
    void Step(float unscaledDeltaTime);
    void RunFrames(int frames, float unscaledDeltaTime);
    // Runs the end-of-frame destruction now (a scene change clears the old
    // scene before the new one wakes).
    void FlushDestroyed() { DestroyPending(); }
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    RoutineScheduler& routines() { return routines_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    // The one live instance of each registered type, and per-world state.
    Instances& instances() { return instances_; }

    template <class S>
    S& AddSystem(std::unique_ptr<S> system) {
        S& added = *system;
        systems_.push_back(std::move(system));
        foundSystems_.clear();  // a type that found none before may be this one
        return added;
    }
    // The first system that is an S, or null. Frame code asks every frame, so
    // each type is looked up once and the answer kept until a system is added.
    template <class S>
    S* GetSystem() const {
        const std::size_t slot = SystemSlot<S>();
        if (slot >= foundSystems_.size()) foundSystems_.resize(slot + 1);
        FoundSystem& found = foundSystems_[slot];
        if (!found.known) found = {true, FindSystem<S>()};
        return static_cast<S*>(found.system);
    }

    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void NotifyApplicationFocus(bool focused);
    void NotifyApplicationPause(bool paused);
    // Sends OnApplicationQuit to every live component (once per world).
    void NotifyApplicationQuit();

    // Internal to the engine: called by GameObject, Component and Transform.
    void Attach(GameObject& object, std::unique_ptr<Component> component, const TypeInfo& type);
    void SetActive(GameObject& object, bool active);
    void SetEnabled(Component& component, bool enabled);
    void Reparent(Transform& child, Transform* parent, bool worldPositionStays);

private:
    struct FoundSystem {
        bool known = false;
        void* system = nullptr;  // the S* that GetSystem<S> answers
    };
    template <class S>
    S* FindSystem() const {
        for (const auto& system : systems_)
            if (auto* found = dynamic_cast<S*>(system.get())) return found;
        return nullptr;
    }
    // Each type asked for gets a slot of its own in foundSystems_.
    template <class S>
    static std::size_t SystemSlot() {
        static const std::size_t slot = NextSystemSlot();
        return slot;
    }
    static std::size_t NextSystemSlot();

    void Sync(Component& component);
    void SyncSubtree(GameObject& object);
    void SyncComponents(GameObject& object);
    void RunPendingStarts();
    void RunFixedSteps();
    template <class F>
    void ForEachStarted(F&& call);
    void DestroyPending();
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) const;
    void MarkDestroyed(Component& component);
    void RunDestroyCallbacks(const std::vector<Component*>& doomed);
    void SetSceneOfSubtree(GameObject& object, int scene);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // in creation order, for the per-frame calls
    std::vector<Component*> pendingStart_;
    std::vector<Component*> deferred_;    // waiting for ResumeLifecycle
    std::vector<GameObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;
    std::vector<std::unique_ptr<FrameSystem>> systems_;
    mutable std::vector<FoundSystem> foundSystems_;
    std::deque<Scene> scenes_;  // references stay valid until a scene is unloaded
    int activeScene_ = 0;
    int persistentScene_ = 0;
    int nextSceneHandle_ = 1;
    std::uint64_t nextSequence_ = 1;
    int lifecycleSuspended_ = 0;
    bool quitRequested_ = false;
    bool quitNotified_ = false;
    double fixedAccumulator_ = 0.0;
    TimeState time_;
    RoutineScheduler routines_;
    DelayedCalls delayedCalls_;
    Instances instances_;
    World* previous_ = nullptr;
};

}  // namespace wt
