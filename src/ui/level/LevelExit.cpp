#include "ui/level/LevelExit.h"

#include "ads/TessaroSDK.h"
#include "platform/scene/SceneManager.h"

namespace washtown {

// Until the game has a loading screen the scene loads straight away; a
// screen whose buttons loaded nothing would keep the player there for good.
void LevelExit::ReloadLevel() {
    wt::SceneManager& scenes = wt::SceneManager::Current();
    const wt::Scene& level = scenes.GetActiveScene();
    // A scene opened by name from outside the build list has no index.
    if (level.buildIndex >= 0) scenes.LoadSceneAsync(level.buildIndex);
    else scenes.LoadSceneAsync(level.name);
}

void LevelExit::LoadMenu() { wt::SceneManager::Current().LoadSceneAsync("Menu"); }

void LevelScreenAds::Open() {
    TessaroSDK* ads = TessaroSDK::Instance();
    ads->HideBanner();
    ads->ShowMREC();
    ads->ShowInterstitial();
}

void LevelScreenAds::Close() {
    TessaroSDK* ads = TessaroSDK::Instance();
    ads->HideMREC();
    ads->ShowBanner();
}

}  // namespace washtown
