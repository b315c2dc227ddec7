/*
 * Asks whether to quit and swaps the ads around the question: opening the panel hides the banner
 * and shows the MREC, and answering no reverses both before the panel closes.
 */
#include "ui/menus/ExitPanelUI.h"

#include "ads/TessaroSDK.h"
#include "platform/engine/Reflection.h"
#include "platform/packages/tween/TweenAnimation.h"
#include "ui/menus/MenuActions.h"

namespace washtown {

WT_REGISTER_COMPONENT(ExitPanelUI);

void ExitPanelUI::Reflect(wt::TypeBuilder<ExitPanelUI>& t) {
    t.Field("button_Yes", &ExitPanelUI::button_Yes)
        .Field("button_No", &ExitPanelUI::button_No)
        .Method("OnClickYesButton", &ExitPanelUI::OnClickYesButton)
        .Method("OnClickNoButton", &ExitPanelUI::OnClickNoButton);
}

void ExitPanelUI::OnEnable() {
    wt::TweenAnimation::PlayAll(gameObject());
    MenuActions::LogEvent(AnalyticsEvents::MainMenu::ExitOpen);
    TessaroSDK::Instance()->HideBanner();
    TessaroSDK::Instance()->ShowMREC();
}

void ExitPanelUI::OnDisable() { wt::TweenAnimation::RewindAll(gameObject()); }

// The buttons are wired here and not in OnEnable, which runs at each opening and would add another
// listener every time.
void ExitPanelUI::Start() {
    if (button_Yes) yesListener_ = button_Yes->onClick.AddListener([this] { OnClickYesButton(); });
    if (button_No) noListener_ = button_No->onClick.AddListener([this] { OnClickNoButton(); });
}

void ExitPanelUI::OnClickNoButton() {
    TessaroSDK::Instance()->HideMREC();
    TessaroSDK::Instance()->ShowBanner();
    MenuActions::LogEvent(AnalyticsEvents::Exit::NoClick);
    MenuActions::PlayClick();
    // Comes last, since switching the object off runs OnDisable, which rewinds the animations for
    // the next opening.
    gameObject().SetActive(false);
}

void ExitPanelUI::OnClickYesButton() {
    MenuActions::LogEvent(AnalyticsEvents::Exit::YesClick);
    MenuActions::PlayClick();
    wt::Application::Quit();
}

}  // namespace washtown
