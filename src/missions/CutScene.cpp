/*
 * Connects a timeline to scene events: Awake looks up the player, Start subscribes to it, and Skip
 * moves its time. Both Start and Skip log and return when there is no player.
 */
#include "missions/CutScene.h"

#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_COMPONENT(CutScene);

void CutScene::Reflect(wt::TypeBuilder<CutScene>& t) {
    // Awake assigns this field again from the component's own object, so a value set before that
    // is replaced.
    t.Field("playableDirector", &CutScene::playableDirector)
        .Event("onCutsceneBegin", &CutScene::events, &Event::onCutsceneBegin)
        .Event("onCutscenePause", &CutScene::events, &Event::onCutscenePause)
        .Event("onCutsceneEnded", &CutScene::events, &Event::onCutsceneEnded)
        .Method("Skip", &CutScene::Skip);
}

void CutScene::Start() {
    if (!playableDirector) {
        wt::Log::Error("CutScene on '" + gameObject().path() + "' has no TimelinePlayer");
        return;
    }
    // The listeners capture this, so their connections are kept in a member that goes away with
    // the component.
    directorListeners_.emplace_back(playableDirector->played.AddListener([this] { events.onCutsceneBegin.Invoke(); }));
    directorListeners_.emplace_back(playableDirector->paused.AddListener([this] { events.onCutscenePause.Invoke(); }));
    directorListeners_.emplace_back(playableDirector->stopped.AddListener([this] { events.onCutsceneEnded.Invoke(); }));
}

void CutScene::Skip() {
    if (!playableDirector) {
        wt::Log::Warning("CutScene on '" + gameObject().path() + "': nothing to skip without a TimelinePlayer");
        return;
    }
    // The factor is the single-precision -0.01 widened to double, as the timeline has always skipped.
    const double duration = playableDirector->duration();
    // For a duration of 200 s this gives about 198 s.
    playableDirector->SetTime(duration + duration * static_cast<double>(-0.01f));
}

}  // namespace washtown
