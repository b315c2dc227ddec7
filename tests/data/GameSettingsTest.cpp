/*
 * Loads the settings asset with its sections and checks what callers get when it is whole,
 * missing, of the wrong type or faulty. The loaded instance is shared by the whole program, so the
 * fixture drops it before and after each test. A second fixture works on a copy of the shipped
 * assets, rewrites single files there and looks at both the loading log and the errors of the
 * asset check. The remaining tests cover resets and purchases showing up at once.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "data/GameSettings.h"
#include "data/PlayerPrefKeys.h"
#include "platform/assets/Assets.h"
#include "platform/scene/AssetCheck.h"
#include "platform/prefs/PrefsStore.h"
#include "support/PrefsFixture.h"

namespace washtown::testing {
namespace {

class GameSettingsTest : public PrefsFixture {
protected:
    // Tests change the loaded settings in place; dropping the instance at both ends keeps those
    // changes from reaching the next test.
    GameSettingsTest() { GameSettings::ResetLoadedInstance(); }
    ~GameSettingsTest() override { GameSettings::ResetLoadedInstance(); }
};

TEST_F(GameSettingsTest, ShippedAssetLoadsOnceWithAuthoredValues) {
    GameSettings* settings = GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    // The second call must hand back the same object instead of loading another.
    EXPECT_EQ(GameSettings::Instance(), settings);
    EXPECT_EQ(settings->Selections().levelSelection.themeNo, 1);
    EXPECT_GE(settings->VehicleDetails().details.size(), 5u);
    EXPECT_GE(settings->WeaponsDetails().details.size(), 5u);
    EXPECT_TRUE(settings->VehicleDetails().details.front().Unlocked());
    EXPECT_TRUE(settings->WeaponsDetails().details.front().Unlocked());
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the link begins with https.
    for (Enums::Links link : {Enums::Links::PrivacyPolicy, Enums::Links::RateUs, Enums::Links::MoreGames})
        EXPECT_EQ(settings->Links().UrlOf(link).rfind("https://", 0), 0u);
    EXPECT_FLOAT_EQ(settings->Configurations().playerConfig.levelCompleteDelay, 2.0f);
    const SoundClips& clips = settings->SoundClips();
    EXPECT_TRUE(clips.menuMusic && clips.gamePlayMusic && clips.buttonClick && clips.coinCountMusic);
}

TEST_F(GameSettingsTest, MissingResourceLogsTheErrorAndTriesAgainNextTime) {
    // The temporary folder has no settings resource. The failure must not be remembered: once the
    // root is back, the next call loads without any reset in between.
    wt::Assets::SetRoot(::testing::TempDir());
    EXPECT_EQ(GameSettings::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(wt::LogLevel::Error,
                             "GameSettings Scriptable Object is not present in 'Resources' folder. Please make sure "
                             "it's in 'Resources' folder."));
    wt::Assets::SetRoot(WASHTOWN_SOURCE_DIR "/assets");
    EXPECT_NE(GameSettings::Instance(), nullptr);
}

// A copy of the shipped assets whose settings files a test may rewrite.
class EditedSettings : public GameSettingsTest {
protected:
    // The folder carries the test's name, so tests do not share one. It is removed first because a
    // plain recursive copy fails on files that already exist there.
    EditedSettings() {
        root = std::filesystem::path(::testing::TempDir()) /
               ("washtown-edited-settings-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        std::filesystem::copy(WASHTOWN_SOURCE_DIR "/assets", root, std::filesystem::copy_options::recursive);
        wt::Assets::SetRoot(root);
    }
    // The asset root outlives the test, so it goes back to the shipped folder.
    ~EditedSettings() override { wt::Assets::SetRoot(WASHTOWN_SOURCE_DIR "/assets"); }
    nlohmann::json Settings() {
        nlohmann::json json;
        std::ifstream(root / "resources/Objects/GameSettings.json") >> json;
        return json;
    }
    // The stream is a temporary and closes at the end of its statement, so the file is complete
    // before anything reloads it. The asset cache and the loaded instance must both go, or the old
    // content would still be served. The log is cleared last, so later counts concern this content
    // alone.
    void Write(const std::string& file, const nlohmann::json& json) {
        std::ofstream(root / "resources/Objects" / file) << json.dump();
        wt::Assets::ClearCache();
        GameSettings::ResetLoadedInstance();
        log.Clear();
    }
    // Each error ends in a newline, so counting newlines counts errors.
    std::string CheckedErrors() {
        std::string all;
        for (const std::string& error : wt::CheckAssets().errors) all += error + "\n";
        return all;
    }
    std::filesystem::path root;
};

TEST_F(EditedSettings, AResourceOfAnotherTypeIsNotTheSettings) {
    const nlohmann::json authored = Settings();
    Write("GameSettings.json", {{"$type", "SoundClips"}});
    EXPECT_EQ(GameSettings::Instance(), nullptr);
    EXPECT_TRUE(log.ContainsText("GameSettings Scriptable Object is not present in 'Resources' folder."));
    EXPECT_TRUE(log.ContainsText("resources/Objects/GameSettings.json: object '(asset)', field '$type': expected a "
                                 "GameSettings, found SoundClips"));

    // The main file is restored first, which leaves the section file as the single fault.
    Write("GameSettings.json", authored);
    Write("Links.json", {{"$type", "SoundClips"}});
    EXPECT_EQ(GameSettings::Instance(), nullptr) << "a section of another type is a broken section file";
    EXPECT_NE(CheckedErrors().find("Links.json: object '(asset)', field '$type': expected a Links, found SoundClips"),
              std::string::npos);
}

TEST_F(EditedSettings, AMissingSectionIsOneErrorAndItsDefaults) {
    const nlohmann::json authored = Settings();
    for (const auto& [section, path] : authored.items()) {
        // Keys with a leading $, such as $type, describe the file and are not sections.
        if (section.front() == '$') continue;
        nlohmann::json edited = authored;
        // The key stays but its value is null, which counts as a missing section.
        edited[section] = nullptr;
        Write("GameSettings.json", edited);
        GameSettings* settings = GameSettings::Instance();
        ASSERT_NE(settings, nullptr) << section;
        // Reads the sections one after another, though most results are not used: with all of them
        // touched there may still be just one error, and none of them may fail on the missing one.
        settings->Configurations();
        settings->WeaponsDetails();
        settings->VehicleDetails();
        settings->Selections();
        // The link is empty only in the round that removes the links section; in the others it
        // must be intact.
        EXPECT_EQ(settings->Links().UrlOf(Enums::Links::RateUs).empty(), section == "links") << section;
        settings->GameplayVariables();
        settings->SoundClips();
        const std::string expected =
            "resources/Objects/GameSettings.json: object '(asset)', field '" + section + "': section missing";
        EXPECT_EQ(log.Count(wt::LogLevel::Error), 1) << section;
        EXPECT_TRUE(log.ContainsText(expected)) << section;
        EXPECT_NE(CheckedErrors().find(expected), std::string::npos) << section;
    }
}

// Faults the format allows but the garage cannot show: each is one error
// naming the file, the item and the field.
TEST_F(EditedSettings, CatalogFaultsNameTheItemAndField) {
    struct Case {
        const char* file;
        std::function<void(nlohmann::json&)> edit;
        const char* error;
    };
    // The index in each edit is the one in the expected message: d[3] is details[3]. The duplicate
    // id is reported on the later item, details[4], and names the earlier holder, details[1].
    // Where there is no item name to give, as with an emptied name or a fault of the whole list,
    // the object is '(asset)'.
    const Case cases[] = {
        {"VehicleDetails.json", [](nlohmann::json& d) { d[3]["tank"] = 120; },
         "VehicleDetails.json: object 'Ridge SUV', field 'details[3].tank': 120 is outside 0 to 100"},
        {"WeaponsDetails.json", [](nlohmann::json& d) { d[1]["angle"] = -5.5; },
         "WeaponsDetails.json: object 'Jet Stream', field 'details[1].angle': -5.5 is outside 0 to 100"},
        {"VehicleDetails.json", [](nlohmann::json& d) { d[2]["price"] = -900; },
         "VehicleDetails.json: object 'Parcel Van', field 'details[2].price': -900 is below 0"},
        {"WeaponsDetails.json", [](nlohmann::json& d) { d[4]["id"] = 2; },
         "WeaponsDetails.json: object 'Monsoon 5000', field 'details[4].id': 2 is taken by 'Jet Stream'"},
        {"VehicleDetails.json", [](nlohmann::json& d) { d[5]["name"] = ""; },
         "VehicleDetails.json: object '(asset)', field 'details[5].name': an item needs a name to show"},
        {"WeaponsDetails.json", [](nlohmann::json& d) { d[0]["unlockedByDefault"] = false; },
         "WeaponsDetails.json: object '(asset)', field 'details': nothing is unlocked by default, a new player owns none"},
    };
    for (const Case& c : cases) {
        nlohmann::json authored;
        std::ifstream(root / "resources/Objects" / c.file) >> authored;
        nlohmann::json edited = authored;
        // The edit receives the details array, not the whole file.
        c.edit(edited["details"]);
        Write(c.file, edited);
        const std::string errors = CheckedErrors();
        EXPECT_NE(errors.find(c.error), std::string::npos) << c.error << "\n" << errors;
        // Exactly one line: a fault must not set off a second message.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
        // Puts the file back so that faults do not add up from row to row; the check after the
        // loop confirms that the restored files give no errors.
        Write(c.file, authored);
    }
    EXPECT_EQ(CheckedErrors(), "");
}

TEST_F(GameSettingsTest, ResetsTouchOnlyWhatTheyName) {
    GameSettings& settings = *GameSettings::Instance();
    Selections& selections = settings.Selections();
    // These values all differ from 1, so a selection the reset missed would show.
    selections.levelSelection.themeNo = 3;
    selections.levelSelection.taskNo = 4;
    selections.vehicleSelection.vehicleID = 5;
    selections.weaponSelection.weaponID = 2;
    selections.ResetAllSelections();
    EXPECT_EQ(selections.levelSelection.themeNo, 1);
    EXPECT_EQ(selections.levelSelection.taskNo, 1);
    EXPECT_EQ(selections.vehicleSelection.vehicleID, 1);
    EXPECT_EQ(selections.weaponSelection.weaponID, 1);

    GamePlayVariables& variables = settings.GameplayVariables();
    variables.comingFromGP = true;
    variables.lastPlayedMissionGruopID = 4;
    variables.playerPosition = {1, 2, 3};
    variables.ResetVariablesAfterEachGPSession();
    EXPECT_FALSE(variables.comingFromGP);
    // The mission group goes back to -1 rather than 0, unlike the position.
    EXPECT_EQ(variables.lastPlayedMissionGruopID, -1);
    EXPECT_EQ(variables.playerPosition, glm::vec3(0.0f));
}

TEST_F(GameSettingsTest, CatalogAccessReflectsPurchasesAtOnce) {
    GameSettings& settings = *GameSettings::Instance();
    VehicleInfo& second = settings.VehicleDetails().details.at(1);
    // The test needs a vehicle that is still locked, otherwise the purchase below would change
    // nothing.
    ASSERT_FALSE(second.Unlocked());
    // Written straight to the store, not through UnLock, so only the next VehicleDetails call can
    // bring the lock up to date.
    wt::PrefsStore::SetInt(PlayerPrefKeys::Vehicle(second.id), 1);
    EXPECT_FALSE(settings.VehicleDetails().details.at(1).locked);

    // One bundle flag must open the whole washer list, again without a reload.
    wt::PrefsStore::SetInt(PlayerPrefKeys::iap_UnlockEverything, 1);
    for (const WeaponInfo& washer : settings.WeaponsDetails().details) EXPECT_FALSE(washer.locked) << washer.name;
}

}  // namespace
}  // namespace washtown::testing
