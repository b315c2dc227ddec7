/*
 * Awake installs one static hook for button presses and OnDestroy clears it; the hook holds a
 * checked reference instead of a bare this, so a press after the component has gone plays nothing.
 */
#include "ui/level/ButtonClickSound.h"

#include "data/SoundManager.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Button.h"

namespace washtown {

WT_REGISTER_COMPONENT(ButtonClickSound);

void ButtonClickSound::Reflect(wt::TypeBuilder<ButtonClickSound>& t) { t.Method("PlayClick", &ButtonClickSound::PlayClick); }

void ButtonClickSound::Awake() {
    wt::Button::SetClickSoundHook([self = wt::Ref<ButtonClickSound>(this)](wt::Button&) {
        if (self) self->PlayClick();
    });
}

void ButtonClickSound::OnDestroy() { wt::Button::SetClickSoundHook({}); }

void ButtonClickSound::PlayClick() { SoundManager::PlayButtonClick(); }

}  // namespace washtown
