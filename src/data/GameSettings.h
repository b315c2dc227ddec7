#pragma once
#include <memory>

#include "data/Configurations.h"
#include "data/GamePlayVariables.h"
#include "data/Links.h"
#include "data/Selections.h"
#include "data/SoundClips.h"
#include "data/VehicleDetails.h"
#include "data/WeaponsDetails.h"

namespace washtown {

// The one settings asset, loaded from the resource "Objects/GameSettings" on
// first use and kept for the whole run; each section is an asset of its own.
class GameSettings {
public:
    static constexpr const char* kResourcePath = "Objects/GameSettings";

    // The asset, or null (with an error line) when the resource is missing; the next call tries again.
    static GameSettings* Instance();
    // Forgets the loaded asset so the next Instance reads the authored values again (tests).
    static void ResetLoadedInstance();

    static void Reflect(wt::RecordBuilder<GameSettings>& r);

    washtown::Configurations& Configurations() { return *configurations; }
    // Both catalogs refresh every lock state on each access.
    washtown::WeaponsDetails& WeaponsDetails();
    washtown::VehicleDetails& VehicleDetails();
    washtown::Selections& Selections() { return *selections; }
    washtown::Links& Links() { return *links; }
    washtown::GamePlayVariables& GameplayVariables() { return *gameplayVariables; }
    washtown::SoundClips& SoundClips() { return *soundClips; }

private:
    std::shared_ptr<washtown::Configurations> configurations = std::make_shared<washtown::Configurations>();
    std::shared_ptr<washtown::WeaponsDetails> weaponDetails = std::make_shared<washtown::WeaponsDetails>();
    std::shared_ptr<washtown::VehicleDetails> vehicleDetails = std::make_shared<washtown::VehicleDetails>();
    std::shared_ptr<washtown::Selections> selections = std::make_shared<washtown::Selections>();
    std::shared_ptr<washtown::Links> links = std::make_shared<washtown::Links>();
    std::shared_ptr<washtown::GamePlayVariables> gameplayVariables = std::make_shared<washtown::GamePlayVariables>();
    std::shared_ptr<washtown::SoundClips> soundClips = std::make_shared<washtown::SoundClips>();
};

}  // namespace washtown
