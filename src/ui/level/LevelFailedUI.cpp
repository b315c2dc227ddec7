/*
 * Enabling the screen opens the level ads, and both buttons close them before loading a scene, so
 * the banner is back by the time the level is left. Home leads to the menu and Restart loads the
 * active scene again.
 */
#include "ui/level/LevelFailedUI.h"

#include "platform/engine/Reflection.h"
#include "ui/level/LevelExit.h"

namespace washtown {

WT_REGISTER_COMPONENT(LevelFailedUI);

void LevelFailedUI::Reflect(wt::TypeBuilder<LevelFailedUI>& t) {
    t.Field("playedLevelNo", &LevelFailedUI::playedLevelNo)
        .Field("playedThemeNo", &LevelFailedUI::playedThemeNo)
        .Field("text_TMPro_Coins", &LevelFailedUI::text_TMPro_Coins)
        .Field("button_Home", &LevelFailedUI::button_Home)
        .Field("button_Restart", &LevelFailedUI::button_Restart)
        .Method("OnClickHome", &LevelFailedUI::OnClickHome)
        .Method("OnClickRestart", &LevelFailedUI::OnClickRestart);
}

void LevelFailedUI::OnEnable() { LevelScreenAds::Open(); }

void LevelFailedUI::Start() {
    // The connections are members because the callbacks capture this; an unassigned button is
    // simply skipped.
    if (button_Home) homeListener_ = button_Home->onClick.AddListener([this] { OnClickHome(); });
    if (button_Restart) restartListener_ = button_Restart->onClick.AddListener([this] { OnClickRestart(); });
}

void LevelFailedUI::OnClickHome() {
    LevelScreenAds::Close();
    LevelExit::LoadMenu();
}

void LevelFailedUI::OnClickRestart() {
    LevelScreenAds::Close();
    LevelExit::ReloadLevel();
}

}  // namespace washtown
