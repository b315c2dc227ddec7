#include "ui/level/PauseKeys.h"

#include <algorithm>

#include "platform/engine/Reflection.h"
#include "platform/input/Input.h"
#include "ui/level/PauseUI.h"

namespace washtown {

WT_REGISTER_COMPONENT(PauseKeys);

void PauseKeys::Reflect(wt::TypeBuilder<PauseKeys>& t) {
    t.Field("pausePanel", &PauseKeys::pausePanel)
        .Field("button_Pause", &PauseKeys::button_Pause)
        .Field("yieldTo", &PauseKeys::yieldTo);
}

bool PauseKeys::Paused() const { return pausePanel && pausePanel->gameObject().activeSelf(); }

bool PauseKeys::Playing() const {
    if (!pausePanel || Paused() || covered_ || wt::Time::timeScale() == 0.0f) return false;
    return std::none_of(yieldTo.begin(), yieldTo.end(),
                        [](const wt::Ref<wt::GameObject>& object) { return object && object->activeInHierarchy(); });
}

void PauseKeys::Update() {
    // The key that closed a covering ad is that ad's, not the menu's.
    if (covered_ || wt::Time::frameCount() == uncoveredFrame_ || !wt::Input::GetButtonDown("Pause")) return;
    if (Paused()) {
        // Escape is also Cancel, which the menu's own navigator turns into Resume.
        if (wt::Input::GetButtonDown("Cancel")) return;
        if (pausePanel->button_Resume) pausePanel->button_Resume->Press();
        else pausePanel->OnClickResume();
    } else if (Playing()) {
        if (button_Pause) button_Pause->Press();
        else pausePanel->PauseGame();
    }
}

void PauseKeys::PauseFromOutside() {
    if (Playing()) pausePanel->PauseGame();
}

void PauseKeys::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) PauseFromOutside();
}

// A full-screen ad covering the game arrives here too: the game pauses
// when one covers it mid-play, and the keys wait until it has gone.
void PauseKeys::OnApplicationPause(bool paused) {
    if (paused) PauseFromOutside();
    if (covered_ && !paused) uncoveredFrame_ = wt::Time::frameCount();
    covered_ = paused;
}

}  // namespace washtown
