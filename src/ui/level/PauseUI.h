#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"

namespace washtown {

// The pause menu. Pausing stops scaled time, mutes the music and the
// washer's spray and opens the panel over a medium rectangle and an
// interstitial; Resume puts time, sound and the banner back, Restart and
// Home leave the level with the time scale at 1.
class PauseUI : public wt::Component {
public:
    struct Event {
        wt::GameEvent<> onPause;   // after the menu opens, on every pause
        wt::GameEvent<> onResume;  // after Resume
    };

    static void Reflect(wt::TypeBuilder<PauseUI>& t);

    void PauseGame();
    void OnClickResume();
    void OnClickRestart();
    void OnClickHome();
    Event& Events() { return events; }

    wt::Ref<wt::Button> button_Resume;
    wt::Ref<wt::Button> button_Restart;
    wt::Ref<wt::Button> button_Home;
    Event events;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // The spray sound of the washer in the player's hands, or null.
    static wt::AudioSource* HeldSpraySound();
    // Time runs again, the banner comes back and the music plays: every way out does this.
    static void Unfreeze();

    bool cursorWasLocked_ = false;
    wt::ScopedConnection resumeListener_;
    wt::ScopedConnection restartListener_;
    wt::ScopedConnection homeListener_;
};

}  // namespace washtown
