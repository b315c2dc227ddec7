/*
 * Owns the objects of one world, takes their components through the lifecycle and advances
 * everything frame by frame. Changes of activity, enabling and parent all lead to Sync, which
 * compares a component's state with the calls it has had and makes those that are due. Start is
 * queued there and run from Step. Destroy only marks and queues; DestroyPending later runs the
 * teardown callbacks and frees the memory, so pointers to destroyed objects hold until then.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"

namespace wt {
namespace {
World* currentWorld = nullptr;
}

// Worlds nest: each remembers the one that was current before it and restores it when destroyed,
// so they must be destroyed in reverse order of creation.
World::World() : previous_(currentWorld) {
    currentWorld = this;
    persistentScene_ = CreateScene("DontDestroyOnLoad", -1).handle;
    activeScene_ = CreateScene("Untitled", -1).handle;
}

World::~World() {
    for (const auto& object : objects_)
        if (!object->destroyed_ && !object->transform_.parent_) Destroy(*object);
    // Runs before the previous world is restored, so teardown callbacks that use World::Current
    // still reach this one.
    DestroyPending();
    currentWorld = previous_;
}

World& World::Current() {
    if (!currentWorld) {
        Log::Error("No world is running");
        std::abort();
    }
    return *currentWorld;
}

World* World::TryCurrent() { return currentWorld; }

std::size_t World::NextSystemSlot() {
    // One counter serves all worlds, so no slot number is handed out twice.
    static std::size_t next = 0;
    return next++;
}

// --- scene objects ---

GameObject& World::CreateObject(std::string name, Transform* parent) {
    const int scene = parent ? parent->gameObject().scene() : activeScene_;
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), scene));
    GameObject& object = *objects_.back();
    if (parent) Reparent(object.transform_, parent, false);
    return object;
}

void World::Attach(GameObject& object, std::unique_ptr<Component> component, const TypeInfo& type) {
    Component& attached = *component;
    // Owner, type and sequence are set before Sync, which may call Awake and OnEnable at once. The
    // object owns the component; components_ only points to it, and its order is the order of the
    // frame calls.
    attached.owner_ = &object;
    attached.type_ = &type;
    attached.sequence_ = nextSequence_++;
    object.components_.push_back(std::move(component));
    components_.push_back(&attached);
    Sync(attached);
}

// Returns the earliest created match and passes over objects that are inactive in the hierarchy.
GameObject* World::Find(std::string_view name) const {
    for (const auto& object : objects_)
        if (!object->destroyed_ && object->name_ == name && object->activeInHierarchy()) return object.get();
    return nullptr;
}

std::vector<GameObject*> World::RootObjects(int scene) const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_)
        if (!object->destroyed_ && !object->transform_.parent_ && object->scene_ == scene) roots.push_back(object.get());
    return roots;
}

// Parents before children, children in order; a loop, not recursion, so a chain thousands deep fits the stack.
void World::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) const {
    std::vector<GameObject*> pending{&object};
    while (!pending.empty()) {
        GameObject* node = pending.back();
        pending.pop_back();
        out.push_back(node);
        const std::vector<Transform*>& children = node->transform_.children_;
        // Pushed in reverse because the last one pushed is popped first: children A and B go in as
        // B, A and come out as A, its descendants, then B.
        for (auto child = children.rbegin(); child != children.rend(); ++child) pending.push_back(&(*child)->gameObject());
    }
}

// The whole subtree is marked at once, so checks of destroyed_ skip it for the rest of the frame.
// Only the top object is queued, as DestroyPending collects the subtree again.
void World::Destroy(GameObject& object) {
    if (object.destroyed_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* doomed : subtree) {
        doomed->destroyed_ = true;
        doomed->Retire();
        for (const auto& component : doomed->components_) MarkDestroyed(*component);
    }
    destroyObjects_.push_back(&object);
}

void World::Destroy(Component& component) {
    if (component.destroyed_) return;
    MarkDestroyed(component);
    destroyComponents_.push_back(&component);
}

void World::MarkDestroyed(Component& component) {
    if (component.destroyed_) return;
    component.destroyed_ = true;
    component.Retire();
}

// OnDisable for all, then OnDestroy for all, then nothing of theirs runs again.
void World::RunDestroyCallbacks(const std::vector<Component*>& doomed) {
    // OnDisable goes only to components that had OnEnable, and OnDestroy only to those that had
    // Awake, so the calls stay paired.
    for (Component* component : doomed)
        if (component->enableCalled_) {
            component->enableCalled_ = false;
            component->OnDisable();
        }
    for (Component* component : doomed)
        if (component->awoken_) component->OnDestroy();
    // Comes after the callbacks so that routines started in OnDisable or OnDestroy are stopped
    // too.
    for (Component* component : doomed) routines_.StopAll(*component);
    delayedCalls_.CancelDestroyed();
}

void World::DestroyPending() {
    std::vector<GameObject*> doomedObjects;
    std::unordered_set<GameObject*> ownersOfDoomed;
    // Callbacks may destroy more; keep going until nothing is left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<Component*> doomed;
        // The queue is emptied before any callback runs, so whatever the callbacks destroy lands
        // in a fresh queue for the next pass. A component whose owner is destroyed too is skipped
        // here, because the owner's subtree brings it in.
        for (Component* component : std::exchange(destroyComponents_, {}))
            if (!component->owner_->destroyed_) {
                doomed.push_back(component);
                ownersOfDoomed.insert(component->owner_);
            }
        for (GameObject* root : std::exchange(destroyObjects_, {})) {
            std::vector<GameObject*> subtree;
            CollectSubtree(*root, subtree);
            for (GameObject* object : subtree) {
                if (object->teardownCollected_) continue;  // a child destroyed before its parent
                object->teardownCollected_ = true;
                // Marked again because a child added under the root after Destroy was called has
                // not been marked yet.
                object->destroyed_ = true;
                object->Retire();
                for (const auto& component : object->components_) {
                    MarkDestroyed(*component);
                    doomed.push_back(component.get());
                }
                doomedObjects.push_back(object);
            }
        }
        RunDestroyCallbacks(doomed);
    }
    // With nothing torn down, the scans over all components and objects below are skipped.
    if (doomedObjects.empty() && ownersOfDoomed.empty()) return;

    // The raw pointer lists are cleaned first, since the test reads the component and needs it
    // still allocated.
    auto isDestroyed = [](const Component* c) { return c->destroyed_; };
    std::erase_if(components_, isDestroyed);
    std::erase_if(pendingStart_, isDestroyed);
    std::erase_if(deferred_, isDestroyed);
    for (GameObject* owner : ownersOfDoomed)
        if (!owner->destroyed_) std::erase_if(owner->components_, [](const auto& c) { return c->destroyed_; });
    for (GameObject* object : doomedObjects) {
        Transform* parent = object->transform_.parent_;
        // Surviving parents must drop their pointers before objects_ frees the children. A doomed
        // parent needs no update, as it is freed as well.
        if (parent && !parent->gameObject().destroyed_) std::erase(parent->children_, &object->transform_);
    }
    std::erase_if(objects_, [](const auto& object) { return object->destroyed_; });
}

// --- lifecycle ---

void World::Sync(Component& c) {
    // Safe to call repeatedly: the flags record which calls were made, so a component already in
    // its right state gets none.
    if (c.destroyed_) return;
    if (lifecycleSuspended_ > 0) {
        // The flag keeps a component from being listed twice, however often it changes while
        // suspended.
        if (!c.deferred_) {
            c.deferred_ = true;
            deferred_.push_back(&c);
        }
        return;
    }
    if (!c.owner_->activeInHierarchy()) {
        // Deactivating the object stops its routines; disabling only the component leaves them
        // running.
        routines_.StopAll(c);
    } else if (!c.awoken_) {
        // Set before the call, so a nested Sync caused by Awake does not call Awake again.
        c.awoken_ = true;
        c.Awake();
        if (c.destroyed_) return;
    }
    // Worked out after Awake, which may have disabled the component or deactivated its object.
    const bool shouldRun = c.awoken_ && c.enabled_ && c.owner_->activeInHierarchy();
    if (shouldRun && !c.enableCalled_) {
        c.enableCalled_ = true;
        // Switching off and on again before Start lists the component twice; RunPendingStarts
        // checks started_, so Start still runs once.
        if (!c.started_) pendingStart_.push_back(&c);
        c.OnEnable();
    } else if (!shouldRun && c.enableCalled_) {
        c.enableCalled_ = false;
        c.OnDisable();
    }
}

void World::SyncSubtree(GameObject& object) {
    if (object.transform_.children_.empty()) {  // no list for a leaf, the common case
        SyncComponents(object);
        return;
    }
    // The list is gathered up front because lifecycle calls may change the hierarchy during the
    // walk.
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* node : subtree) SyncComponents(*node);
}

// By index: a lifecycle call may add components to the object.
void World::SyncComponents(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) Sync(*object.components_[i]);
}

void World::SuspendLifecycle() { ++lifecycleSuspended_; }

void World::ResumeLifecycle(bool wake) {
    // Suspensions nest: after two SuspendLifecycle calls, the first resume only lowers the count
    // to 1 and the second does the work.
    if (lifecycleSuspended_ == 0 || --lifecycleSuspended_ > 0) return;
    std::vector<Component*> waiting = std::exchange(deferred_, {});
    for (Component* c : waiting) c->deferred_ = false;
    // Without waking, the list is dropped and no calls are made; a component left out wakes at its
    // next Sync.
    if (!wake) return;
    // Every waiting component on an active object gets Awake before Sync hands out OnEnable, so
    // OnEnable can count on the others in the group being awake.
    for (Component* c : waiting)
        if (!c->destroyed_ && !c->awoken_ && c->owner_->activeInHierarchy()) {
            c->awoken_ = true;
            c->Awake();
        }
    for (Component* c : waiting) Sync(*c);
}

void World::SetActive(GameObject& object, bool active) {
    if (object.activeSelf_ == active || object.destroyed_) return;
    object.activeSelf_ = active;
    // The children's own flags stay as they are, but their activity in the hierarchy depends on
    // this object, so the whole subtree is synced.
    SyncSubtree(object);
}

void World::SetEnabled(Component& component, bool enabled) {
    if (component.enabled_ == enabled) return;
    component.enabled_ = enabled;
    Sync(component);
}

void World::SetSceneOfSubtree(GameObject& object, int scene) {
    if (object.scene_ == scene) return;  // a subtree is always in its root's scene
    if (object.transform_.children_.empty()) {  // no list for a leaf, the common case
        object.scene_ = scene;
        return;
    }
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    for (GameObject* node : subtree) node->scene_ = scene;
}

void World::Reparent(Transform& child, Transform* parent, bool worldPositionStays) {
    if (parent == child.parent_) return;
    // A leaf has no descendants to check, which keeps building a long chain linear.
    if (parent && (parent == &child || (!child.children_.empty() && parent->IsChildOf(child)))) {
        Log::Error("Cannot place '" + child.gameObject().name() + "' under its own descendant '" +
                   parent->gameObject().name() + "'");
        return;
    }
    // The world pose must be read before unlinking, because it is computed through the old parent.
    const glm::vec3 position = worldPositionStays ? child.position() : glm::vec3(0.0f);
    const glm::quat rotation = worldPositionStays ? child.rotation() : glm::quat(1, 0, 0, 0);
    const glm::vec3 scale = worldPositionStays ? child.lossyScale() : glm::vec3(1.0f);
    if (child.parent_) std::erase(child.parent_->children_, &child);
    child.parent_ = parent;
    if (parent) {
        parent->children_.push_back(&child);
        // The subtree follows its new parent's scene; an object that becomes a root stays in the
        // scene it was in.
        SetSceneOfSubtree(child.gameObject(), parent->gameObject().scene());
    }
    if (worldPositionStays) {
        child.SetPosition(position);
        child.SetRotation(rotation);
        const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
        // Dividing by the size and then applying the sign handles mirrored parents: world scale 2
        // under -4 gives 2 / 4 * -1 = -0.5, and -0.5 * -4 is 2 again. The lower bound prevents
        // division by zero.
        child.localScale = scale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
    }
    // The new ancestors may be active where the old ones were not, or the reverse.
    SyncSubtree(child.gameObject());
}

// --- scenes ---

Scene& World::CreateScene(std::string name, int buildIndex) {
    scenes_.push_back(Scene{nextSceneHandle_++, std::move(name), buildIndex, true});
    return scenes_.back();
}

Scene* World::FindScene(int handle) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const Scene& s) { return s.handle == handle; });
    return it == scenes_.end() ? nullptr : &*it;
}

Scene* World::FindSceneByName(std::string_view name) {
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const Scene& s) { return s.name == name; });
    return it == scenes_.end() ? nullptr : &*it;
}

// Relies on activeScene_ naming an existing scene, which SetActiveScene and UnloadScene maintain.
Scene& World::activeScene() { return *FindScene(activeScene_); }

void World::SetActiveScene(int handle) {
    if (handle != persistentScene_ && FindScene(handle)) activeScene_ = handle;
}

void World::UnloadScene(int handle) {
    if (handle == persistentScene_ || !FindScene(handle)) return;
    // The scene entry goes away at once, while its objects are only queued and last until
    // DestroyPending.
    for (GameObject* root : RootObjects(handle)) Destroy(*root);
    std::erase_if(scenes_, [&](const Scene& s) { return s.handle == handle; });
    if (activeScene_ != handle) return;
    auto next = std::find_if(scenes_.begin(), scenes_.end(), [&](const Scene& s) { return s.handle != persistentScene_; });
    // Falls back to the first scene other than the persistent one, or makes an empty one so that
    // there is always an active scene.
    activeScene_ = next != scenes_.end() ? next->handle : CreateScene("Untitled", -1).handle;
}

void World::MoveToScene(GameObject& object, int scene) {
    // Only roots can move, because a subtree shares its root's scene.
    if (object.transform_.parent_ || !FindScene(scene)) return;
    SetSceneOfSubtree(object, scene);
}

void World::DontDestroyOnLoad(GameObject& object) {
    if (object.transform_.parent_) {
        Log::Warning("DontDestroyOnLoad only works for root objects: '" + object.name() + "' has a parent");
        return;
    }
    SetSceneOfSubtree(object, persistentScene_);
}

// --- frame loop ---

template <class F>
void World::ForEachStarted(F&& call) {
    // The count is fixed up front, so components added by a call wait for the next round. Access
    // by index survives the list growing, which would invalidate iterators.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (!c->destroyed_ && c->enableCalled_ && c->started_) call(*c);
    }
}

void World::RunPendingStarts() {
    // Components enabled by a Start go into a new list for the next call. One that is disabled by
    // now is dropped, and Sync queues it again when it is enabled.
    for (Component* c : std::exchange(pendingStart_, {}))
        if (!c->destroyed_ && !c->started_ && c->enableCalled_) {
            c->started_ = true;
            c->Start();
        }
}

void World::RunFixedSteps() {
    const float step = time_.fixedDeltaTime;
    if (step <= 0.0f) return;
    // Left-over time carries into later frames: with a step of 0.02, a frame of 0.05 runs two
    // steps and keeps 0.01. The scaled delta is used, so a time scale of 0 adds nothing.
    fixedAccumulator_ += time_.deltaTime;
    // A small tolerance keeps 0.02 + 0.02 from falling short of two steps.
    while (fixedAccumulator_ + 1e-7 >= step) {
        // While this is set, Time::deltaTime returns the fixed step.
        time_.inFixedStep = true;
        ForEachStarted([](Component& c) { c.FixedUpdate(); });
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(step);
        time_.inFixedStep = false;
        time_.fixedTime += step;
        fixedAccumulator_ -= step;
        // Components enabled during this step get Start now and can take part in the next step.
        RunPendingStarts();
    }
}

void World::Step(float unscaledDeltaTime) {
    const float dt = std::max(0.0f, unscaledDeltaTime);
    ++time_.frameCount;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    // Clamped before scaling: a stall of 1 second at scale 2 advances scaled time by 1/3 * 2,
    // about 0.67, while unscaled time gets the full second.
    time_.deltaTime = std::min(dt, time_.maximumDeltaTime) * std::max(0.0f, time_.timeScale);
    time_.time += time_.deltaTime;

    // By index: a system's work may add another system (a scene it loads asks for the UI).
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeginFrame();
    MainThreadQueue::Instance().Drain();
    RunPendingStarts();
    RunFixedSteps();
    // Catches components enabled by a Start in the passes above, so that they get Update in this
    // frame.
    RunPendingStarts();
    ForEachStarted([](Component& c) { c.Update(); });
    routines_.Tick(time_);
    delayedCalls_.Tick(time_.time);
    ForEachStarted([](Component& c) { c.LateUpdate(); });
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndFrame();
    // Comes last, so objects destroyed during the frame stay allocated while its callbacks run.
    DestroyPending();
}

void World::RunFrames(int frames, float unscaledDeltaTime) {
    // A quit request lets the current frame finish and prevents the next.
    for (int i = 0; i < frames && !quitRequested_; ++i) Step(unscaledDeltaTime);
}

namespace {
template <class F>
void ForEachAwoken(const std::vector<Component*>& components, F&& call) {
    // Works on a copy, since a callback may add components and move the list's storage.
    const std::vector<Component*> snapshot = components;
    for (Component* c : snapshot)
        if (c->alive() && c->gameObject().activeInHierarchy()) call(*c);
}
}  // namespace

void World::NotifyApplicationFocus(bool focused) {
    ForEachAwoken(components_, [&](Component& c) { c.OnApplicationFocus(focused); });
}

void World::NotifyApplicationPause(bool paused) {
    ForEachAwoken(components_, [&](Component& c) { c.OnApplicationPause(paused); });
}

void World::NotifyApplicationQuit() {
    if (quitNotified_) return;
    // Set before the callbacks, so a repeated or nested call does not notify twice.
    quitNotified_ = true;
    ForEachAwoken(components_, [](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace wt
