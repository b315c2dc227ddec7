/*
 * Frees the cursor and asks the loading screen for the menu scene; without a LoadingUI instance it
 * logs an error and stays put.
 */
#include "ui/menus/SplashUI.h"

#include "platform/engine/Log.h"
#include "platform/engine/Reflection.h"
#include "platform/input/Input.h"
#include "ui/menus/LoadingUI.h"

namespace washtown {

WT_REGISTER_COMPONENT(SplashUI);

void SplashUI::Start() {
    wt::Input::SetCursorLocked(false);
    if (!LoadingUI::instance) {
        wt::Log::Error("SplashUI: no loading screen to load the menu through");
        return;
    }
    LoadingUI::instance->LoadScene("Menu", true, "Loading...");
}

}  // namespace washtown
