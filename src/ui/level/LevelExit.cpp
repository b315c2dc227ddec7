#include "ui/level/LevelExit.h"

#include "ads/TessaroSDK.h"
#include "platform/scene/SceneManager.h"
#include "ui/menus/LoadingUI.h"

namespace washtown {

namespace {
// Through the loading screen; without one (a level opened on its own) the
// scene loads straight away, as a screen whose buttons loaded nothing would
// keep the player there for good.
template <class Scene>
void Load(const Scene& scene) {
    if (LoadingUI::instance) LoadingUI::instance->LoadScene(scene);
    else wt::SceneManager::Current().LoadSceneAsync(scene);
}
}  // namespace

void LevelExit::ReloadLevel() {
    const wt::Scene& level = wt::SceneManager::Current().GetActiveScene();
    // A scene opened by name from outside the build list has no index.
    if (level.buildIndex >= 0) Load(level.buildIndex);
    else Load(level.name);
}

void LevelExit::LoadMenu() { Load(std::string("Menu")); }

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
