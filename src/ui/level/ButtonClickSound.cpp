#include "ui/level/ButtonClickSound.h"

#include "platform/ui/Button.h"

namespace washtown {

WT_REGISTER_COMPONENT(ButtonClickSound);

void ButtonClickSound::Reflect(wt::TypeBuilder<ButtonClickSound>& t) {
    t.Field("buttonClick", &ButtonClickSound::buttonClick)
        .Field("source", &ButtonClickSound::source)
        .Method("PlayClick", &ButtonClickSound::PlayClick);
}

void ButtonClickSound::Awake() {
    if (!source) source = GetComponent<wt::AudioSource>();
    wt::Button::SetClickSoundHook([self = wt::Ref<ButtonClickSound>(this)](wt::Button&) {
        if (self) self->PlayClick();
    });
}

void ButtonClickSound::OnDestroy() { wt::Button::SetClickSoundHook({}); }

void ButtonClickSound::PlayClick() {
    if (source && buttonClick) source->PlayOneShot(buttonClick);
}

}  // namespace washtown
