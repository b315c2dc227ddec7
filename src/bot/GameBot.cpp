#include "bot/GameBot.h"

#include "ads/Loading.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "ui/menus/LoadingUI.h"

namespace washtown {

GameBot* GameBot::Attach(wt::World& world) {
    if (world.activeScene().buildIndex != 0) return nullptr;
    return &world.CreateObject("[Game Bot]").AddComponent<GameBot>();
}

void GameBot::Awake() { gameObject().world().DontDestroyOnLoad(gameObject()); }

std::string GameBot::Summary() const {
    std::string summary = consentAccepted_ ? "consent accepted" : "consent not asked";
    summary += step_ > Step::Menu ? ", menu reached" : ", menu not reached";
    return summary;
}

// Held over a whole frame, so every reader of the next frame sees it go down.
void GameBot::PressConfirm() {
    wt::InputSystem::Of(gameObject().world()).state.SetGamepadButton(wt::GamepadButton::South, true);
    heldFrames_ = 2;
}

void GameBot::Update() {
    if (heldFrames_ > 0) {
        if (--heldFrames_ == 0)
            wt::InputSystem::Of(gameObject().world()).state.SetGamepadButton(wt::GamepadButton::South, false);
        return;
    }
    switch (step_) {
        case Step::Consent: return AnswerConsent();
        case Step::Menu: return WaitForMenu();
        case Step::Done: return;
    }
}

// The question waits for an answer with time standing still; on a later
// launch it is never asked and the start-up goes on by itself.
void GameBot::AnswerConsent() {
    const Loading* loading = nullptr;
    if (wt::GameObject* start = gameObject().world().Find("Start-up")) loading = start->GetComponent<Loading>();
    if (loading && loading->ConsentAsked()) {
        PressConfirm();
        consentAccepted_ = true;
        return;
    }
    if (!loading || loading->HandedOver()) step_ = Step::Menu;
}

void GameBot::WaitForMenu() {
    wt::World& world = gameObject().world();
    const bool loadingShown = LoadingUI::instance && LoadingUI::instance->container &&
                              LoadingUI::instance->container->activeInHierarchy();
    if (world.activeScene().name == "Menu" && !loadingShown) step_ = Step::Done;
}

}  // namespace washtown
