#pragma once
#include <memory>
#include <string>
#include <vector>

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

    // One line per section the asset in `file` leaves null, naming file and field.
    std::vector<std::string> MissingSections(const std::string& file) const;

    // A section the asset leaves null reads as its defaults.
    washtown::Configurations& Configurations() { return Section(configurations); }
    // Both catalogs refresh every lock state on each access.
    washtown::WeaponsDetails& WeaponsDetails();
    washtown::VehicleDetails& VehicleDetails();
    washtown::Selections& Selections() { return Section(selections); }
    washtown::Links& Links() { return Section(links); }
    washtown::GamePlayVariables& GameplayVariables() { return Section(gameplayVariables); }
    washtown::SoundClips& SoundClips() { return Section(soundClips); }

private:
    template <class S>
    static S& Section(std::shared_ptr<S>& section) {
        if (!section) section = std::make_shared<S>();
        return *section;
    }

    // Null when the asset leaves a section out; reported at load, read as defaults.
    std::shared_ptr<washtown::Configurations> configurations;
    std::shared_ptr<washtown::WeaponsDetails> weaponDetails;
    std::shared_ptr<washtown::VehicleDetails> vehicleDetails;
    std::shared_ptr<washtown::Selections> selections;
    std::shared_ptr<washtown::Links> links;
    std::shared_ptr<washtown::GamePlayVariables> gameplayVariables;
    std::shared_ptr<washtown::SoundClips> soundClips;
};

}  // namespace washtown
