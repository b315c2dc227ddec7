#pragma once
#include "platform/engine/Engine.h"

namespace washtown {

// The rule of the game's single-instance components (coins, sound, purchases):
// while a live instance exists, a new one destroys its own scene object;
// otherwise it becomes the instance. A destroyed instance counts as absent.
template <class T>
bool TakeSingleInstance(T& self, wt::Ref<T>& instance) {
    if (instance && instance.get() != &self) {
        self.gameObject().world().Destroy(self.gameObject());
        return false;
    }
    instance = &self;
    return true;
}

}  // namespace washtown
