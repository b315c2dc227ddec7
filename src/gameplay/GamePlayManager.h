#pragma once
#include "gameplay/PaintToolRegistry.h"
#include "platform/engine/Engine.h"

namespace washtown {

// Runs a gameplay scene's start sequence and its mission events. So far it
// carries what missions and checkpoints call on it.
class GamePlayManager : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<GamePlayManager>& t);

    struct Event {
        wt::GameEvent<bool> onPlayerReachedCheckPoint;  // true when the player sits in a vehicle
    };

    static inline wt::InstanceOf<GamePlayManager> instance;
    // Every washable surface by its collider, for the whole process.
    static inline PaintToolRegistry paintTools;

    void StopNavigation() { navigating = false; }
    Event& Events() { return events; }

    bool navigating = false;
    Event events;

protected:
    void Awake() override { instance = this; }
};

}  // namespace washtown
