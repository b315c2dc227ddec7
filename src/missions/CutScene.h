#pragma once
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/timeline/TimelinePlayer.h"

namespace washtown {

// Turns the timeline player's played, paused and stopped notifications into
// events, and can skip to the end.
class CutScene : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<CutScene>& t);

    struct Event {
        wt::GameEvent<> onCutsceneBegin;
        wt::GameEvent<> onCutscenePause;
        wt::GameEvent<> onCutsceneEnded;
    };

    // Jumps to 99% of the duration; the last hundredth plays out and the timeline stops as usual.
    void Skip();

    wt::Ref<wt::TimelinePlayer> playableDirector;
    Event events;

protected:
    void Awake() override { playableDirector = GetComponent<wt::TimelinePlayer>(); }
    void Start() override;

private:
    std::vector<wt::ScopedConnection> directorListeners_;
};

}  // namespace washtown
