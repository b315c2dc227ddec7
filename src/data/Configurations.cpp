/*
 * Binds the tuning records to the names their fields carry in the asset data. Configurations is
 * the registered record, and the player and settings groups are nested inside it under their own
 * field names.
 */
#include "data/Configurations.h"

#include "platform/assets/RecordTypes.h"
#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_RECORD(Configurations);

// The strings are the data names and are separate from the member names as far as the compiler
// knows, so renaming one in code means renaming it in the asset too.
void PlayerConfiguration::Reflect(wt::RecordBuilder<PlayerConfiguration>& r) {
    r.Field("freeCoins", &PlayerConfiguration::freeCoins)
        .Field("levelCompleteDelay", &PlayerConfiguration::levelCompleteDelay)
        .Field("useCrosshair", &PlayerConfiguration::useCrosshair)
        .Field("skipDrivingForAllLevels", &PlayerConfiguration::skipDrivingForAllLevels)
        .Field("skipLevelPercentage", &PlayerConfiguration::skipLevelPercentage);

}

void SettingsConfiguration::Reflect(wt::RecordBuilder<SettingsConfiguration>& r) {
    r.Field("sound", &SettingsConfiguration::sound)
        .Field("volume", &SettingsConfiguration::volume)
        .Field("trackPadSensitivityFPS", &SettingsConfiguration::trackPadSensitivityFPS)
        .Field("trackPadSensitivityTPS", &SettingsConfiguration::trackPadSensitivityTPS)
        .Field("coinsCountingSpeed", &SettingsConfiguration::coinsCountingSpeed);

}

// Each group is one field here; its inner fields come from that group's own Reflect.
void Configurations::Reflect(wt::RecordBuilder<Configurations>& r) {
    r.Field("playerConfig", &Configurations::playerConfig).Field("settingsConfig", &Configurations::settingsConfig);

}

}  // namespace washtown
