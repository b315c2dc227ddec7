#include <filesystem>
#include <fstream>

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
    GameSettingsTest() { GameSettings::ResetLoadedInstance(); }
    ~GameSettingsTest() override { GameSettings::ResetLoadedInstance(); }
};

TEST_F(GameSettingsTest, ShippedAssetLoadsOnceWithAuthoredValues) {
    GameSettings* settings = GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(GameSettings::Instance(), settings);
    EXPECT_EQ(settings->Selections().levelSelection.themeNo, 1);
    EXPECT_GE(settings->VehicleDetails().details.size(), 5u);
    EXPECT_GE(settings->WeaponsDetails().details.size(), 5u);
    EXPECT_TRUE(settings->VehicleDetails().details.front().Unlocked());
    EXPECT_TRUE(settings->WeaponsDetails().details.front().Unlocked());
    for (Enums::Links link : {Enums::Links::PrivacyPolicy, Enums::Links::RateUs, Enums::Links::MoreGames})
        EXPECT_EQ(settings->Links().UrlOf(link).rfind("https://", 0), 0u);
    EXPECT_FLOAT_EQ(settings->Configurations().playerConfig.levelCompleteDelay, 2.0f);
    const SoundClips& clips = settings->SoundClips();
    EXPECT_TRUE(clips.menuMusic && clips.gamePlayMusic && clips.buttonClick && clips.coinCountMusic);
}

TEST_F(GameSettingsTest, MissingResourceLogsTheErrorAndTriesAgainNextTime) {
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
    EditedSettings() {
        root = std::filesystem::path(::testing::TempDir()) /
               ("washtown-edited-settings-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        std::filesystem::copy(WASHTOWN_SOURCE_DIR "/assets", root, std::filesystem::copy_options::recursive);
        wt::Assets::SetRoot(root);
    }
    ~EditedSettings() override { wt::Assets::SetRoot(WASHTOWN_SOURCE_DIR "/assets"); }
    nlohmann::json Settings() {
        nlohmann::json json;
        std::ifstream(root / "resources/Objects/GameSettings.json") >> json;
        return json;
    }
    void Write(const std::string& file, const nlohmann::json& json) {
        std::ofstream(root / "resources/Objects" / file) << json.dump();
        wt::Assets::ClearCache();
        GameSettings::ResetLoadedInstance();
        log.Clear();
    }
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

    Write("GameSettings.json", authored);
    Write("Links.json", {{"$type", "SoundClips"}});
    EXPECT_EQ(GameSettings::Instance(), nullptr) << "a section of another type is a broken section file";
    EXPECT_NE(CheckedErrors().find("Links.json: object '(asset)', field '$type': expected a Links, found SoundClips"),
              std::string::npos);
}

TEST_F(EditedSettings, AMissingSectionIsOneErrorAndItsDefaults) {
    const nlohmann::json authored = Settings();
    for (const auto& [section, path] : authored.items()) {
        if (section.front() == '$') continue;
        nlohmann::json edited = authored;
        edited[section] = nullptr;
        Write("GameSettings.json", edited);
        GameSettings* settings = GameSettings::Instance();
        ASSERT_NE(settings, nullptr) << section;
        settings->Configurations();
        settings->WeaponsDetails();
        settings->VehicleDetails();
        settings->Selections();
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

TEST_F(GameSettingsTest, ResetsTouchOnlyWhatTheyName) {
    GameSettings& settings = *GameSettings::Instance();
    Selections& selections = settings.Selections();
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
    EXPECT_EQ(variables.lastPlayedMissionGruopID, -1);
    EXPECT_EQ(variables.playerPosition, glm::vec3(0.0f));
}

TEST_F(GameSettingsTest, CatalogAccessReflectsPurchasesAtOnce) {
    GameSettings& settings = *GameSettings::Instance();
    VehicleInfo& second = settings.VehicleDetails().details.at(1);
    ASSERT_FALSE(second.Unlocked());
    wt::PrefsStore::SetInt(PlayerPrefKeys::Vehicle(second.id), 1);
    EXPECT_FALSE(settings.VehicleDetails().details.at(1).locked);

    wt::PrefsStore::SetInt(PlayerPrefKeys::iap_UnlockEverything, 1);
    for (const WeaponInfo& washer : settings.WeaponsDetails().details) EXPECT_FALSE(washer.locked) << washer.name;
}

}  // namespace
}  // namespace washtown::testing
