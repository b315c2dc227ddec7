#pragma once
#include <algorithm>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wt {
class AsyncOperation;
}

namespace washtown {

// The one loading screen: every scene change but the additive controller
// scene goes through it. It lives for the whole run, so the first scene's
// copy serves the menu and the gameplay scenes; a copy that scene data brings
// along later (a scene opened on its own) gives way to it.
class LoadingUI : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<LoadingUI>& t);

    static inline wt::InstanceOf<LoadingUI> instance;

    void LoadScene(int sceneIndex, bool disableWhenDone = true, const std::string& title = "Loading...");
    void LoadScene(const std::string& sceneName, bool disableWhenDone = true, const std::string& title = "Loading...");
    wt::Routine C_LoadScene(int sceneIndex, bool disableWhenDone = true, std::string title = "Loading...");
    wt::Routine C_LoadScene(std::string sceneName, bool disableWhenDone = true, std::string title = "Loading...");

    void ActivateLoadingScreen();
    // progress 0..1: the percentage to the nearest whole number, at least two digits.
    void SetProgress(float progress, const std::string& title);
    void DeactivateLoadingScreen();
    // The share of a load to show: the engine reports at most 0.9 until the scene activates.
    static float ShownProgress(float reported) { return std::clamp(reported / 0.9f, 0.0f, 1.0f); }

    bool appOpenShown = false;  // the menu shows its app-open ad once per run
    wt::Ref<wt::GameObject> container;
    wt::Ref<wt::Text> text_Title;
    wt::Ref<wt::Text> text_Progress;
    wt::Ref<wt::Image> image_LoadingBar;

protected:
    void Awake() override;
    void OnApplicationQuit() override;

private:
    wt::Routine ShowLoad(std::shared_ptr<wt::AsyncOperation> operation, bool disableWhenDone, std::string title);
};

}  // namespace washtown
