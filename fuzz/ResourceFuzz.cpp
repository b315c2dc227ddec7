// libFuzzer target: any bytes as the settings asset or one of its section
// files must load as the settings or be reported, and every section must then
// read, never crash.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "FuzzFiles.h"
#include "data/GameSettings.h"
#include "platform/assets/Assets.h"
#include "platform/engine/Engine.h"

namespace {

// Which file the input replaces: the asset itself or one of the sections it names.
const char* const kFiles[] = {"GameSettings.json",    "Configurations.json", "WeaponsDetails.json",
                              "VehicleDetails.json",  "Selections.json",     "Links.json",
                              "GamePlayVariables.json", "SoundClips.json"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path objects = [] {
        wt::Log::SetEcho(false);
        const std::filesystem::path folder = washtown::fuzz::ScratchFolder("resource", WASHTOWN_FUZZ_GAME_ASSETS);
        wt::Assets::SetRoot(folder);
        return folder / "resources/Objects";
    }();
    if (size == 0) return 0;
    const std::size_t which = data[0] % std::size(kFiles);
    const std::filesystem::path file = objects / kFiles[which];
    std::string original;
    {
        std::ifstream in(file, std::ios::binary);
        original.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    washtown::fuzz::WriteFile(file, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    wt::Assets::ClearCache();
    washtown::GameSettings::ResetLoadedInstance();
    {
        wt::World world;
        if (washtown::GameSettings* settings = washtown::GameSettings::Instance()) {
            settings->Configurations();
            settings->WeaponsDetails();
            settings->VehicleDetails();
            settings->Selections();
            settings->Links().UrlOf(washtown::Enums::Links::RateUs);
            settings->GameplayVariables();
            settings->SoundClips();
        }
    }
    washtown::GameSettings::ResetLoadedInstance();
    washtown::fuzz::WriteFile(file, original);
    return 0;
}
