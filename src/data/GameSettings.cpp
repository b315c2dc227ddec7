/*
 * Loads the settings asset once, reports the sections it lacks and hands out its catalogs with
 * current lock states. Instance fills a single shared slot that ResetLoadedInstance empties. The
 * missing sections are looked for straight after loading, because the first access to a section
 * replaces a null one with defaults.
 */
#include "data/GameSettings.h"

#include "platform/assets/AssetCodec.h"
#include "platform/assets/Assets.h"
#include "platform/assets/RecordTypes.h"
#include "platform/assets/Resources.h"

namespace washtown {

namespace {
// A function-local static, built on first call, so it does not depend on the initialization order
// of other files. Returning a reference lets Instance and ResetLoadedInstance work on the same
// slot.
std::shared_ptr<GameSettings>& Loaded() {
    static std::shared_ptr<GameSettings> instance;
    return instance;
}

// The asset check: the fields as for every record, then the sections left out.
std::vector<std::string> Validate(const std::string& path) {
    std::vector<std::string> problems = wt::RecordTypes::Validate<GameSettings>(path);
    // Sections are examined only in a file that has passed the format check, so format problems
    // are reported alone.
    if (!problems.empty()) return problems;
    std::string error;
    return wt::Assets::Load<GameSettings>(path, error)->MissingSections(path);
}

// Its initializer does the registration during static initialization; nothing reads the value,
// hence the attribute.
[[maybe_unused]] const bool registered = wt::RecordTypes::Add("GameSettings", typeid(GameSettings), &Validate);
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

std::vector<std::string> GameSettings::MissingSections(const std::string& file) const {
    std::vector<std::string> missing;
    // Walks the reflected fields instead of naming the sections, so one added to Reflect is
    // covered automatically. A section counts as missing when its field writes out as null.
    for (const auto& field : wt::RecordBuilder<GameSettings>::Fields())
        if (field.write(*this).is_null())
            missing.push_back(file + ": object '(asset)', field '" + field.name + "': section missing; using its defaults");
    return missing;
}

GameSettings* GameSettings::Instance() {
    std::shared_ptr<GameSettings>& instance = Loaded();
    // Only a successful load ends the search here; after a failure the slot is still null and the
    // next call loads again, logging again if it fails.
    if (instance) return instance.get();
    std::string error;
    instance = wt::Resources::Load<GameSettings>(kResourcePath, error);
    if (instance) {
        // Missing sections are logged as errors, but the asset is still returned and usable.
        for (const std::string& missing : instance->MissingSections(wt::Resources::FilePath(kResourcePath)))
            wt::Log::Error(missing);
    } else {
        wt::Log::Error(
            "GameSettings Scriptable Object is not present in 'Resources' folder. Please make sure it's in 'Resources' folder.");
        // A file that is there but does not read as the asset says why.
        if (wt::Assets::Exists(wt::Resources::FilePath(kResourcePath))) wt::Log::Error(error);
    }
    return instance.get();
}

// Drops this slot's ownership, so pointers and section references taken from an earlier Instance
// must not be used afterwards.
void GameSettings::ResetLoadedInstance() { Loaded().reset(); }

WeaponsDetails& GameSettings::WeaponsDetails() {
    // The type needs its namespace here because inside the class the plain name means this method.
    washtown::WeaponsDetails& catalog = Section(weaponDetails);
    catalog.ReFresh();
    return catalog;
}

VehicleDetails& GameSettings::VehicleDetails() {
    washtown::VehicleDetails& catalog = Section(vehicleDetails);
    // Recomputes `locked` from the store on each access, so a purchase or bundle gained since the
    // last call shows without a reload.
    catalog.ReFresh();
    return catalog;
}

}  // namespace washtown
