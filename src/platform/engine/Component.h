#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace wt {

class Collider;
class GameObject;
class Transform;
struct TypeInfo;

// The base of everything attached to a scene object. The runtime calls the
// lifecycle functions in this order: Awake (once, when the object is first
// active), OnEnable, Start (before the first Update or FixedUpdate), then
// Update / FixedUpdate / LateUpdate, the trigger calls, OnDisable, OnDestroy.
class Component : public Object {
public:
    Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;
    const TypeInfo& type() const { return *type_; }
    // The order its world attached it in: earlier components have smaller numbers.
    std::uint64_t sequence() const { return sequence_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enableCalled_; }
    // True from the moment Destroy is called on it or its object.
    bool destroyed() const { return destroyed_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Runs the routine's first step now; later steps once per frame until it
    // ends, is stopped, or this object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& routine);
    void StopAllRoutines();

    // Calls a method listed by this class's Reflect after `delay` seconds of game time.
    void Invoke(std::string_view method, float delay);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

protected:
    friend class World;
    friend class GameObject;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    // Called by the physics layer and the application; public so that layer
    // can reach them without being a friend of every component.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

private:
    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    std::uint64_t sequence_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool deferred_ = false;
};

}  // namespace wt
