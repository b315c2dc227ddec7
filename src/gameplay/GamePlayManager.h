#pragma once
#include "gameplay/PaintToolRegistry.h"
#include "platform/engine/Engine.h"

namespace washtown {

// Runs a gameplay scene's start sequence and its mission events. So far it
// carries what the missions call on it.
class GamePlayManager : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<GamePlayManager>& t);

    static inline wt::Ref<GamePlayManager> instance;
    // Every washable surface by its collider, for the whole process.
    static inline PaintToolRegistry paintTools;

    void StopNavigation() { navigating = false; }
    bool navigating = false;

protected:
    void Awake() override { instance = this; }
};

}  // namespace washtown
