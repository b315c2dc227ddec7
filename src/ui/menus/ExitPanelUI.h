#pragma once
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"

namespace washtown {

// The quit confirmation: yes quits the game, no goes back to the menu.
class ExitPanelUI : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<ExitPanelUI>& t);

    wt::Ref<wt::Button> button_Yes;
    wt::Ref<wt::Button> button_No;

    void OnClickYesButton();
    void OnClickNoButton();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    wt::ScopedConnection yesListener_;
    wt::ScopedConnection noListener_;
};

}  // namespace washtown
