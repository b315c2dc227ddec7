#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"

namespace washtown {

class PauseUI;

// What pauses the game besides its pause button: Escape or a controller's
// start button (which also resumes), and the game leaving the screen (the
// window losing focus or being minimised, a phone's application pause).
// The game pauses only while it is being played: not while time already
// stands still, nor while any object of `yieldTo` (the level's end screens)
// is active, nor while a full-screen ad covers it.
class PauseKeys : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<PauseKeys>& t);

    wt::Ref<PauseUI> pausePanel;
    wt::Ref<wt::Button> button_Pause;  // pressed by the keys, so they sound and act like a tap
    std::vector<wt::Ref<wt::GameObject>> yieldTo;

    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

protected:
    void Update() override;

private:
    bool Playing() const;
    bool Paused() const;
    void PauseFromOutside();

    bool covered_ = false;
    std::uint64_t uncoveredFrame_ = 0;
};

}  // namespace washtown
