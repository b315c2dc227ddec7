#pragma once
#include "platform/engine/Engine.h"

namespace washtown {

// The base of the persistent single-instance services. The first instance is
// kept and survives scene loads; any later copy destroys its whole object.
template <class T>
class GenericSingletonClass : public wt::Component {
public:
    // The service, found among the loaded scenes or created on demand.
    static T* Instance() {
        if (!instance) instance = FindActive();
        if (!instance) {
            wt::GameObject& object = wt::GameObject::Create(wt::TypeOf<T>().name);
            object.AddComponent<T>();  // registers itself in its creation step
        }
        return instance.get();
    }

    static inline wt::InstanceOf<T> instance;

protected:
    // The creation step; a service with creation work of its own runs this first.
    void Awake() override {
        if (instance.KeepFirst(static_cast<T&>(*this))) gameObject().world().DontDestroyOnLoad(gameObject());
    }

private:
    static T* FindActive() {
        wt::World& world = wt::World::Current();
        for (const wt::Scene& scene : world.scenes())
            for (wt::GameObject* root : world.RootObjects(scene.handle))
                if (T* found = root->GetComponentInChildren<T>()) return found;
        return nullptr;
    }
};

}  // namespace washtown
