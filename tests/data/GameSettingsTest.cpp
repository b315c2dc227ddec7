#include "data/GameSettings.h"
#include "data/PlayerPrefKeys.h"
#include "platform/assets/Assets.h"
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
