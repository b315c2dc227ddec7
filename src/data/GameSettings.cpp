#include "data/GameSettings.h"

#include "platform/assets/AssetCodec.h"
#include "platform/assets/Assets.h"
#include "platform/assets/RecordTypes.h"
#include "platform/assets/Resources.h"
#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_RECORD(GameSettings);

namespace {
std::shared_ptr<GameSettings>& Loaded() {
    static std::shared_ptr<GameSettings> instance;
    return instance;
}
}  // namespace

void GameSettings::Reflect(wt::RecordBuilder<GameSettings>& r) {
    r.Field("configurations", &GameSettings::configurations)
        .Field("weaponDetails", &GameSettings::weaponDetails)
        .Field("vehicleDetails", &GameSettings::vehicleDetails)
        .Field("selections", &GameSettings::selections)
        .Field("links", &GameSettings::links)
        .Field("gameplayVariables", &GameSettings::gameplayVariables)
        .Field("soundClips", &GameSettings::soundClips);
}

GameSettings* GameSettings::Instance() {
    std::shared_ptr<GameSettings>& instance = Loaded();
    if (instance) return instance.get();
    std::string error;
    instance = wt::Resources::Load<GameSettings>(kResourcePath, error);
    if (!instance) {
        wt::Log::Error(
            "GameSettings Scriptable Object is not present in 'Resources' folder. Please make sure it's in 'Resources' folder.");
        // A file that is there but does not read as the asset says why.
        if (wt::Assets::Exists(wt::Resources::FilePath(kResourcePath))) wt::Log::Error(error);
    }
    return instance.get();
}

void GameSettings::ResetLoadedInstance() { Loaded().reset(); }

WeaponsDetails& GameSettings::WeaponsDetails() {
    weaponDetails->ReFresh();
    return *weaponDetails;
}

VehicleDetails& GameSettings::VehicleDetails() {
    vehicleDetails->ReFresh();
    return *vehicleDetails;
}

}  // namespace washtown
