/*
 * Shows a hint until the fire toggle first turns on, then stores that in the preferences so later
 * starts keep it hidden.
 */
#include "ui/level/SprayHint.h"

#include "data/PlayerPrefKeys.h"
#include "platform/prefs/PrefsStore.h"

namespace washtown {

WT_REGISTER_COMPONENT(SprayHint);

void SprayHint::Reflect(wt::TypeBuilder<SprayHint>& t) {
    t.Field("hint", &SprayHint::hint).Field("toggle_Fire", &SprayHint::toggle_Fire);
}

void SprayHint::Start() {
    seen_ = wt::PrefsStore::GetInt(PlayerPrefKeys::SprayHintSeen, 0) == 1;
    if (hint) hint->SetActive(!seen_);
    if (seen_ || !toggle_Fire) return;
    wt::Ref<SprayHint> self(this);
    listening_ = toggle_Fire->onValueChanged.AddListener([self](bool isOn) {
        if (self) self->OnSpray(isOn);
    });
}

void SprayHint::OnSpray(bool isOn) {
    // Turning the toggle off does not count, and once seen_ is set later sprays no longer write
    // the preference.
    if (!isOn || seen_) return;
    seen_ = true;
    wt::PrefsStore::SetInt(PlayerPrefKeys::SprayHintSeen, 1);
    if (hint) hint->SetActive(false);
}

}  // namespace washtown
