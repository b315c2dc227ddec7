#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"

namespace washtown {

// Plays the click sound for every button press of the running scene while it
// lives; toggles reach it through PlayClick.
class ButtonClickSound : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<ButtonClickSound>& t);

    void PlayClick();

    std::shared_ptr<wt::AudioClip> buttonClick;
    wt::Ref<wt::AudioSource> source;  // none: the one on this object

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace washtown
