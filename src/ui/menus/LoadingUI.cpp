/*
 * Runs scene loads behind a full loading screen. LoadScene starts a routine on this component,
 * C_LoadScene shows the screen and begins the asynchronous load, and ShowLoad then polls the
 * operation once a frame until it is done. The component survives scene changes, which lets the
 * routine outlive the scene it started in.
 */
#include "ui/menus/LoadingUI.h"

#include <cmath>
#include <cstdio>

#include "data/GameSettings.h"
#include "platform/engine/Reflection.h"
#include "platform/scene/SceneManager.h"

namespace washtown {

WT_REGISTER_COMPONENT(LoadingUI);

void LoadingUI::Reflect(wt::TypeBuilder<LoadingUI>& t) {
    t.Field("container", &LoadingUI::container)
        .Field("text_Title", &LoadingUI::text_Title)
        .Field("text_Progress", &LoadingUI::text_Progress)
        .Field("image_LoadingBar", &LoadingUI::image_LoadingBar)
        .Method("ActivateLoadingScreen", &LoadingUI::ActivateLoadingScreen)
        .Method("DeactivateLoadingScreen", &LoadingUI::DeactivateLoadingScreen);
}

// The first copy to wake claims the instance and is kept across scenes. A later copy destroys its
// own object and returns early, so it neither replaces the instance nor becomes persistent.
void LoadingUI::Awake() {
    if (instance && instance.get() != this) {
        gameObject().world().Destroy(gameObject());
        return;
    }
    instance = this;
    gameObject().world().DontDestroyOnLoad(gameObject());
}

void LoadingUI::OnApplicationQuit() {
    if (GameSettings* settings = GameSettings::Instance()) settings->GameplayVariables().ResetVariablesAfterEachGPSession();
}

void LoadingUI::LoadScene(int sceneIndex, bool disableWhenDone, const std::string& title) {
    StartRoutine(C_LoadScene(sceneIndex, disableWhenDone, title));
}

void LoadingUI::LoadScene(const std::string& sceneName, bool disableWhenDone, const std::string& title) {
    StartRoutine(C_LoadScene(sceneName, disableWhenDone, title));
}

// Not a coroutine itself, as it has no co_await: the screen is up and the load has begun by the
// time it returns ShowLoad's routine.
wt::Routine LoadingUI::C_LoadScene(int sceneIndex, bool disableWhenDone, std::string title) {
    ActivateLoadingScreen();
    return ShowLoad(wt::SceneManager::Of(gameObject().world()).LoadSceneAsync(sceneIndex), disableWhenDone,
                    std::move(title));
}

wt::Routine LoadingUI::C_LoadScene(std::string sceneName, bool disableWhenDone, std::string title) {
    ActivateLoadingScreen();
    return ShowLoad(wt::SceneManager::Of(gameObject().world()).LoadSceneAsync(sceneName), disableWhenDone,
                    std::move(title));
}

// Takes the operation and title by value, because a coroutine resumes after its caller has
// returned and a reference could dangle by then.
wt::Routine LoadingUI::ShowLoad(std::shared_ptr<wt::AsyncOperation> operation, bool disableWhenDone,
                                std::string title) {
    while (!operation->isDone()) {
        // A reported 0.45 is shown as 0.45 / 0.9 = 0.5, so the text reads "50%".
        SetProgress(ShownProgress(operation->progress()), title);
        co_await wt::NextFrame{};
    }
    // A scene that could not load leaves the player where they were: a screen
    // left up would hide that scene for good.
    if (disableWhenDone || operation->failed()) DeactivateLoadingScreen();
}

void LoadingUI::ActivateLoadingScreen() {
    if (container) container->SetActive(true);
}

// Rounds for the text but gives the bar the exact value: 0.456 reads "46%" and fills 0.456, and
// 0.05 reads "05%".
void LoadingUI::SetProgress(float progress, const std::string& title) {
    if (text_Title) text_Title->SetText(title);
    char percent[16];
    std::snprintf(percent, sizeof percent, "%02ld%%", std::lround(progress * 100.0f));
    if (text_Progress) text_Progress->SetText(percent);
    if (image_LoadingBar) image_LoadingBar->fillAmount = progress;
}

// Clears the texts and bar before hiding, so the next load does not open on the last one's
// figures.
void LoadingUI::DeactivateLoadingScreen() {
    if (text_Title) text_Title->SetText("");
    if (text_Progress) text_Progress->SetText("0.0%");
    if (image_LoadingBar) image_LoadingBar->fillAmount = 0.0f;
    if (container) container->SetActive(false);
}

}  // namespace washtown
