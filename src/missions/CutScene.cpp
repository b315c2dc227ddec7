#include "missions/CutScene.h"

namespace washtown {

WT_REGISTER_COMPONENT(CutScene);

void CutScene::Reflect(wt::TypeBuilder<CutScene>& t) {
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
    wt::Ref<CutScene> self(this);
    playableDirector->played.AddListener([self] {
        if (self) self->events.onCutsceneBegin.Invoke();
    });
    playableDirector->paused.AddListener([self] {
        if (self) self->events.onCutscenePause.Invoke();
    });
    playableDirector->stopped.AddListener([self] {
        if (self) self->events.onCutsceneEnded.Invoke();
    });
}

void CutScene::Skip() {
    if (!playableDirector) {
        wt::Log::Warning("CutScene on '" + gameObject().path() + "': nothing to skip without a TimelinePlayer");
        return;
    }
    // The factor is the single-precision -0.01 widened to double, as the timeline has always skipped.
    const double duration = playableDirector->duration();
    playableDirector->SetTime(duration + duration * static_cast<double>(-0.01f));
}

}  // namespace washtown
