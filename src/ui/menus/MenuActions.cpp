/*
 * Forwards shared button effects to the sound, analytics and currency managers.
 */
#include "ui/menus/MenuActions.h"

#include "analytics/FirebaseManager.h"
#include "data/GameSettings.h"
#include "data/VirtualCurrency.h"
#include "data/SoundManager.h"

namespace washtown::MenuActions {

void PlayClick() { SoundManager::PlayButtonClick(); }

void LogEvent(const AnalyticsEventName& event, int value) { FirebaseManager::Instance()->LogFirebaseEvent(event, value); }

// A plain function without captured state, so it can be handed over as a reward callback. Without
// a currency manager or settings, nothing is added.
void AddFreeCoins() {
    GameSettings* settings = GameSettings::Instance();
    if (VirtualCurrency::instance && settings)
        VirtualCurrency::instance->AddCurrency(Enums::CurrencyType::Coin, settings->Configurations().playerConfig.freeCoins);
}

}  // namespace washtown::MenuActions
