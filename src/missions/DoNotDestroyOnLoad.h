#pragma once
#include "platform/engine/Engine.h"

namespace washtown {

// Keeps its scene object alive across scene loads.
class DoNotDestroyOnLoad : public wt::Component {
protected:
    void Awake() override { gameObject().world().DontDestroyOnLoad(gameObject()); }
};

}  // namespace washtown
